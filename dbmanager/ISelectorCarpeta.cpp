/*
 * The base class itself can be used: Seleccionar ignores its arguments and chooses nothing.
 */
#include "ISelectorCarpeta.h"

ISelectorCarpeta::~ISelectorCarpeta() = default;

QString ISelectorCarpeta::Seleccionar(const QString&, QObject*, const QString&) { return QString(); }
