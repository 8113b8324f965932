// stb functions the writer uses (compiled once, in stb_impl.cpp).
#pragma once

#include <stb/stb_image.h>

extern "C" {
unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);
// A whole PNG file; its IDAT holds per-row filtered, deflated pixels.
unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes, int x, int y, int n, int* out_len);
}
