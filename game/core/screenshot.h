// Screenshots: shots/screenshotNNN.bmp, each with the lowest free number.
#pragma once

#include <string>

struct BITMAP;

// The file name of screenshot n: "shots/screenshot%03d.bmp".
std::string screenshot_name(int n);

// Saves the bitmap under the lowest free number, making shots/ first if it
// is missing. Returns the file name, or "" if it could not be written.
std::string take_screenshot(BITMAP *bitmap);
