#include "catalogue/DownloadElements.h"

void DownloadElements::StartDownloadFiles() {}
