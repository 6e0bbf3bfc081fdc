#include "project/projectrecord.h"
