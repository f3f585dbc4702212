#pragma once

#include <QLoggingCategory>

// Off by default; QT_LOGGING_RULES="tallowby.document.info=true" shows which files were opened.
Q_DECLARE_LOGGING_CATEGORY(documentLog)
