#include "entorno/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* TraduccionQt::Instalar(QCoreApplication& app) {
  auto* t = new QTranslator(&app);
  // qtbase_es holds the widgets' and dialogs' texts; the "qt_es" catalogue
  // only points at it and at modules this program does not use.
  if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return nullptr;
  }
  return t;
}
