// <windows.h> for the Win32 backend and its tools. The layer's own headers
// come first: Windows defines macros (MB_OK, IDYES, DEFAULT_CHARSET,
// RT_RCDATA) that would otherwise rewrite the layer's constants. The
// A/W-neutral names that the layer uses itself are undefined again; the
// backend calls the W functions by name.
#pragma once

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Resources.h"
#include "platform/StdCtrls.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef FindResource
#undef LoadString
#undef MessageBox
