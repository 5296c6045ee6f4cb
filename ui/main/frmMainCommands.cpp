// The simple commands of the toolbar and the menus.
#include "frmMain.h"

void frmMain::imgAdd_Click()
{
}

void frmMain::imgExit_Click()
{
}

void frmMain::mmuExit_Click()
{
    imgExit_Click();
}

void frmMain::imgOpenLocation_Click()
{
}

void frmMain::mmuOpenLocation_Click()
{
    imgOpenLocation_Click();
}

void frmMain::imgBrowse_Click()
{
}

void frmMain::mmuSelectFolder_Click()
{
    imgBrowse_Click();
}

void frmMain::mmuAbout_Click()
{
}
