// Winsock start-up lives in <windows.h>; the host-name calls are the POSIX ones.
#pragma once
#include <windows.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
