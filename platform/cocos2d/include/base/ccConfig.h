/*
 * Switches script binding on for code that tests this macro.
 */
#pragma once
#define CC_ENABLE_SCRIPT_BINDING 1
