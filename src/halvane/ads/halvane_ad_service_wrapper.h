#pragma once
// The ad wrapper lives with the template's other ad services; screens written
// against this older path keep building through it.

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
