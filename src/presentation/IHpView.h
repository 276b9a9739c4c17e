#pragma once
// The bar contract lives with the HUD that implements it; the views reach it here as well.
#include "ui/IHpView.h"
