#pragma once

// Makes every PictureButton speak as a push button to assistive tools: its
// accessible name, unavailable while covered or disabled, and a press action.
// Installed once; later calls do nothing.
void installPictureButtonAccessible();
