#pragma once

#include "toolkit/forms/form_resource.h"

// The main window: where each control stands, and which handler each event runs.
extern const TFormResource form1_resource;
