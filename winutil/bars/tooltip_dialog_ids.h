// Shared with the dialog's resource script, hence macros.
#pragma once

#define TOOLTIP_DIALOG 10000
#define TOOLTIP_EDIT 100
#define TOOLTIP_DEFAULT_BUTTON 8
