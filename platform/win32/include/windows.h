// The Win32 subset this program calls, for Linux. Integer types keep their Windows sizes; a
// window handle is a 32-bit handle number carried in a pointer-sized HWND.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Calling conventions: nothing on Linux --------------------------------------------------
#define WINAPI
#define CALLBACK
#define APIENTRY
#define WINAPIV

// ---- Integer types -----------------------------------------------------------------------
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Fixed at 32 bits because long has 64 on 64-bit Linux. RECT therefore stays 16 bytes, as on
// Windows.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
// A 16-bit unit, unlike Linux's wchar_t, so wcslen and the other wide C functions cannot take
// these strings. Use std::char_traits<char16_t> or std::u16string.
typedef char16_t WCHAR;
// Always the wide type; there is no narrow build of the T names here.
typedef WCHAR TCHAR;
typedef void VOID;
typedef float FLOAT;

typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef ULONG_PTR SIZE_T;

typedef UINT_PTR WPARAM;
// Signed and pointer-sized, so a message can carry an address, as WM_COPYDATA does with its
// COPYDATASTRUCT.
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef BOOL* LPBOOL;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef void* PVOID;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef const CHAR* LPCCH;
typedef WCHAR* LPWSTR;
typedef WCHAR* PWSTR;
typedef const WCHAR* LPCWSTR;
typedef const WCHAR* LPCWCH;
typedef TCHAR* LPTSTR;
typedef const TCHAR* LPCTSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Wide literals are UTF-16 here (Linux's L"" is 32-bit).
#define TEXT(s) u##s
// Pastes the prefix onto the argument as written, so it takes string or character literals only. A
// macro name passed here is not expanded first.
#define _T(s) u##s

// ---- Handles: opaque, never dereferenced --------------------------------------------------
#define DECLARE_HANDLE(name) \
  struct name##__ { int unused; }; \
  typedef struct name##__* name
// Each use makes its own struct type, so the compiler rejects an HDC where an HWND is expected.
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HDROP);
DECLARE_HANDLE(HMENU);
// The same type as HICON, so cursors and icons can be mixed without a compile error. The same
// holds for HMODULE and HINSTANCE below.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
// Typed handles convert to this implicitly, but C++ needs a cast to go back.
typedef void* HANDLE;
typedef HANDLE HLOCAL;
typedef HANDLE* LPHANDLE;

// All bits set, which is not null, so a test against null does not catch it.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
// Counts the terminator, so a buffer of this size holds a path of up to 259 units.
#define MAX_PATH 260

// ---- Small helpers ---------------------------------------------------------------------------
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// Takes bits 16 to 31 and ignores the upper half of a 64-bit value: 0x00030002 gives 3. The result
// is unsigned, so a coordinate that may be negative needs a cast to SHORT.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
// The low byte comes first: MAKEWORD(1, 2) is 0x0201.
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// MAKELONG gives a signed LONG, so the DWORD cast keeps a set top bit from spreading. With a high
// word of 0x8000 the result is 0x80000000, with the upper 32 bits clear.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// Carries a 16-bit number in a pointer, which must not be dereferenced. Code that accepts a name
// or a number tells them apart with IS_INTRESOURCE.
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
// True when nothing is set above the low 16 bits, which includes a null pointer.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

// ---- Structures ------------------------------------------------------------------------------
typedef struct tagRECT {
  LONG left;
  LONG top;
  // Right and bottom lie just outside the rectangle, so the width is right - left with no 1 added.
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagCOPYDATASTRUCT {
  ULONG_PTR dwData;
  // A size in bytes, not characters: five UTF-16 units and a terminator make 12.
  DWORD cbData;
  // By the Win32 rule the receiver may read this only while it handles the message, and must copy
  // what it wants to keep.
  PVOID lpData;
} COPYDATASTRUCT, *PCOPYDATASTRUCT;

typedef struct tagINITCOMMONCONTROLSEX {
  // Win32 callers set this to sizeof the struct before the call. STARTUPINFOW's cb and
  // SECURITY_ATTRIBUTES' nLength follow the same convention.
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

typedef struct _SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef struct _STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
} STARTUPINFOW, *LPSTARTUPINFOW;

typedef struct _PROCESS_INFORMATION {
  // The caller of CreateProcessW owns both handles and closes each with CloseHandle. Closing them
  // does not end the process.
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
} PROCESS_INFORMATION, *PPROCESS_INFORMATION, *LPPROCESS_INFORMATION;

// ---- Procedures ------------------------------------------------------------------------------
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// The same C++ type as WNDPROC here, since both results are intptr_t, so the compiler cannot catch
// a mix-up. A dialog procedure returns nonzero for a handled message instead of calling
// DefWindowProcW.
typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// ---- Messages --------------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_COPYDATA 0x004A
#define WM_NCHITTEST 0x0084
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
// The lParam is the initParam given to DialogBoxParamW.
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_DROPFILES 0x0233
// The first number free for a window class's own messages; those below are the system's.
#define WM_USER 0x0400

// WM_SIZE kinds
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_SYSCOMMAND codes
#define SC_MINIMIZE 0xF020
// Windows uses the low four bits of the wParam itself, so compare (wParam & 0xFFF0) with these
// codes.
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// Hit-test codes (WM_SETCURSOR's low word of lParam)
#define HTERROR (-2)
// LOWORD turns the negative codes into large positive ones, -1 into 65535, so cast to SHORT before
// comparing.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

// ---- Show, position, z-order -----------------------------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
// Several names here share a value, such as 1, 3 and 11, so a switch cannot list both names of a
// pair.
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11
#define SW_MAX 11

#define SWP_NOSIZE 0x0001
// The "NO" flags say which arguments to ignore. SWP_NOSIZE | SWP_NOMOVE is 0x0003 and leaves only
// the z-order change from insertAfter.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_ASYNCWINDOWPOS 0x4000

#define HWND_TOP ((HWND)(LONG_PTR)0)
#define HWND_BOTTOM ((HWND)(LONG_PTR)1)
// These values are markers for SetWindowPos's insertAfter, not windows. HWND_TOP equals a null
// handle, so null there means the top and not "no change".
#define HWND_TOPMOST ((HWND)(LONG_PTR)-1)
#define HWND_NOTOPMOST ((HWND)(LONG_PTR)-2)
#define HWND_BROADCAST ((HWND)(LONG_PTR)0xffff)

// ---- Window and class longs ------------------------------------------------------------------
#define GWL_WNDPROC (-4)
#define GWL_HINSTANCE (-6)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_WNDPROC GWL_WNDPROC
#define GWLP_HINSTANCE GWL_HINSTANCE
// The same number as GWL_ID. Window and class indexes are separate sets, so a GCL value goes only
// to the class functions.
#define GCL_HCURSOR (-12)
#define GCL_HICON (-14)
#define GCLP_HCURSOR GCL_HCURSOR

// ---- System metrics, device caps -------------------------------------------------------------
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// ---- Dialogs and message boxes ---------------------------------------------------------------
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
// The button sets are numbers, not bits, so pass just one: MB_OKCANCEL | MB_ABORTRETRYIGNORE is 3,
// which is this set. The icons work likewise, as 0x10 | 0x20 is the exclamation mark.
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_TOPMOST 0x00040000L

// ---- Cursors ---------------------------------------------------------------------------------
#define IDC_ARROW MAKEINTRESOURCEW(32512)

// ---- Code pages ------------------------------------------------------------------------------
#define CP_ACP 0
// The conversion functions treat this like CP_ACP: both mean code page 936.
#define CP_OEMCP 1
#define CP_UTF8 65001

// ---- Console ---------------------------------------------------------------------------------
#define STD_INPUT_HANDLE ((DWORD)-10)
// A selector for GetStdHandle, not a handle. As a DWORD, -11 is 0xFFFFFFF5.
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)
#define FOREGROUND_BLUE 0x0001
#define FOREGROUND_GREEN 0x0002
#define FOREGROUND_RED 0x0004
#define FOREGROUND_INTENSITY 0x0008
// The background bits are the foreground bits shifted left by four, and both combine by OR: red |
// green | intensity is 0x000E, bright yellow.
#define BACKGROUND_BLUE 0x0010
#define BACKGROUND_GREEN 0x0020
#define BACKGROUND_RED 0x0040
#define BACKGROUND_INTENSITY 0x0080

// ---- Errors (GetLastError) -------------------------------------------------------------------
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_TIMEOUT 1460L

// ---- Functions -------------------------------------------------------------------------------
// Window longs carry pointers (procedures, instances), so the value is pointer-sized here, as
// with SetWindowLongPtrW on 64-bit Windows: cast procedures with (LONG_PTR), not (LONG).
LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongW(HWND hwnd, int index);
// Both spellings name one function, so code written for either stores the full pointer.
#define SetWindowLongPtrW SetWindowLongW
#define GetWindowLongPtrW GetWindowLongW
ULONG_PTR SetClassLongW(HWND hwnd, int index, LONG_PTR value);
ULONG_PTR GetClassLongW(HWND hwnd, int index);
#define SetClassLongPtrW SetClassLongW
#define GetClassLongPtrW GetClassLongW

// Forwards to the procedure that was replaced with SetWindowLongW. Calling that pointer's
// successor instead would recurse.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns once the message is queued, so the result says nothing about its handling, and a pointer
// in lParam must stay valid until delivery. SendMessageW waits for the procedure's answer.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ShowWindow(HWND hwnd, int command);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow(void);
int GetSystemMetrics(int index);

HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
int GetDeviceCaps(HDC dc, int index);

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HMODULE GetModuleHandleW(LPCWSTR moduleName);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM initParam);
// The result given here becomes the return value of DialogBoxParamW.
BOOL EndDialog(HWND dialog, INT_PTR result);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

LPWSTR GetCommandLineW(void);
HLOCAL LocalFree(HLOCAL memory);

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR multi,
                        int multiSize, LPCCH defaultChar, LPBOOL usedDefaultChar);
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multi, int multiLength, LPWSTR wide,
                        int wideSize);
UINT GetACP(void);

BOOL SetCurrentDirectoryA(LPCSTR path);
// commandLine is writable because Windows may modify it in place, so pass a buffer and not a
// literal.
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                    LPSECURITY_ATTRIBUTES processAttributes, LPSECURITY_ATTRIBUTES threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, LPVOID environment,
                    LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);
BOOL CloseHandle(HANDLE handle);
DWORD GetLastError(void);
void SetLastError(DWORD error);

HANDLE GetStdHandle(DWORD which);
BOOL SetConsoleTextAttribute(HANDLE console, WORD attributes);

DWORD timeGetTime(void);

// Shell: dropped files (<shellapi.h>)
void DragAcceptFiles(HWND hwnd, BOOL accept);
// On Windows the index 0xFFFFFFFF asks for the number of files. Query before DragFinish, which
// releases the handle.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT size);
void DragFinish(HDROP drop);
// The caller frees the whole array, strings included, with a single LocalFree.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argc);

// Common controls (<commctrl.h>)
#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
// The OR of the eight single classes above.
#define ICC_WIN95_CLASSES 0x000000FF

// Winsock start-up (<winsock2.h>); the POSIX host-name calls are used as they are.
#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128
typedef struct WSAData {
  WORD wVersion;
  WORD wHighVersion;
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
} WSADATA, *LPWSADATA;
int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup(void);
