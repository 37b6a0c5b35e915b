// Deletion of caught exceptions.
#include "core/exception.h"

void deleteException(Exception* e) { delete e; }
