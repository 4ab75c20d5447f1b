/*
 * Turns error numbers into text, shows that text in message boxes and raises ErrorVB when a
 * condition fails. MostrarERRExt takes its text from the catalogue, while ApiError asks the system
 * tables and returns the same text it shows. Both ErrorSiFalso overloads build the error's source
 * through NombreModulo, so a module is named alike by either. No call leaves state behind for the
 * next one.
 */
#include "errores/ErroresZel.h"

#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"
#include "errores/TextosErrorSistema.h"
#include "mensajes/ServicioMensajes.h"

#include <QMetaObject>
#include <QMetaType>
#include <QObject>

namespace {
const QString kModuloIndefinido = QStringLiteral("<UndefinedModule>");
}

QString ErroresZel::textoMostrarERRExt(int Numero, const QString& ExplicacionError) {
  const QString descripcion = CatalogoErroresVB::descripcion(Numero);
  if (ExplicacionError.isEmpty()) return descripcion;
  return ExplicacionError + QStringLiteral(":\n\n") + descripcion;
}

void ErroresZel::MostrarERRExt(int Numero, const QString& Fuente, const QString& ExplicacionError) {
  ServicioMensajes::MsgBox(textoMostrarERRExt(Numero, ExplicacionError), vb::OKOnly | vb::Exclamation,
                           Fuente);
}

QString ErroresZel::ApiError(const QString& compania, int e, const QString& Modulo, bool MostrarMSG) {
  QString texto;
  // A module with no text for e leaves texto empty, which is what lets the system lookup below
  // run.
  if (!Modulo.isEmpty()) texto = TextosErrorSistema::textoModulo(e, Modulo);
  if (texto.isEmpty()) texto = TextosErrorSistema::textoSistema(e);
  if (texto.isEmpty()) return texto;
  if (MostrarMSG) ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, compania);
  return texto;
}

QString ErroresZel::CortarEnNulo(const QString& Valor) {
  const qsizetype nulo = Valor.indexOf(QChar(u'\0'));
  return nulo < 0 ? Valor : Valor.left(nulo);
}

QString ErroresZel::NombreModulo(const QObject* modulo) {
  // metaObject() is virtual, so an object passed through a base pointer gives the name of its most
  // derived class that has Q_OBJECT.
  return modulo ? QString::fromLatin1(modulo->metaObject()->className()) : kModuloIndefinido;
}

QString ErroresZel::NombreModulo(const QVariant& modulo) {
  const QMetaType tipo = modulo.metaType();
  if (tipo.id() == QMetaType::QString) return modulo.toString();
  // A null object pointer inside the variant also ends as the undefined name, through the pointer
  // overload.
  if (tipo.flags().testFlag(QMetaType::PointerToQObject)) return NombreModulo(modulo.value<QObject*>());
  return kModuloIndefinido;
}

void ErroresZel::ErrorSiFalso(bool condicion, const QVariant& modulo, const QString& procedimiento,
                              const QString& descripcion, int numero) {
  if (condicion) return;
  throw ErrorVB(numero, NombreModulo(modulo) + QLatin1Char('.') + procedimiento, descripcion);
}

void ErroresZel::ErrorSiFalso(bool condicion, const QObject* modulo, const QString& procedimiento,
                              const QString& descripcion, int numero) {
  if (condicion) return;
  throw ErrorVB(numero, NombreModulo(modulo) + QLatin1Char('.') + procedimiento, descripcion);
}
