// stb's image decoder (compiled once, in stb_impl.cpp).
#pragma once

#include <stb/stb_image.h>
