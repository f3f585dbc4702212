/*
 * Defines the documentLog category, which by default lets through only warnings and above.
 */
#include "gui/document/DocumentLog.h"

Q_LOGGING_CATEGORY(documentLog, "tallowby.document", QtWarningMsg)
