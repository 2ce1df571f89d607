/*
 * Defines the process-wide change count, which starts at 0.
 */
#include "model_changes.h"

quint64 model_changes::changes = 0;
