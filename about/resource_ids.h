// The names of the version box's resources.
#pragma once

#define ABOUT_CLASS "MARROWGATE_CLASS"

#define IDD_ABOUT 100
#define IDC_PRODUCT 103
#define IDC_VERSION 104
#define IDC_LEGAL_NOTICE 107

#define IDS_PRODUCT 200
#define IDS_VERSION_PREFIX 201
#define IDS_LEGAL_NOTICE 202
