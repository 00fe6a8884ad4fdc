/*
 * Passes on the date that names the archive's file.
 */
#include "live/challenge/DCLevelArchive.h"

DCLevelArchive::DCLevelArchive(std::string date) : Date(std::move(date)) {}
