#pragma once
// The tap guides' use case with the guide views it makes (the registry's header has no HUD types).
#include "app/usecases/UseCase_ViewTapGuide.h"
#include "ui/WorldView.h"
