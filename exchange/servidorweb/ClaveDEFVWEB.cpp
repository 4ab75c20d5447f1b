#include "servidorweb/ClaveDEFVWEB.h"

#include "cifrado/clsEncriptor.h"
#include "clsDB.h"

ClaveDEFVWEB::Validacion ClaveDEFVWEB::ValidarClaves(const QString& clave, const QString& repetida) {
  if (repetida.compare(clave, Qt::CaseInsensitive) != 0) return Validacion::NoCoinciden;
  if (clave.size() < kLongitudMinima) return Validacion::Corta;
  return Validacion::Aceptada;
}

QString ClaveDEFVWEB::TextoAviso(Validacion v) {
  switch (v) {
    case Validacion::Aceptada: return {};
    case Validacion::NoCoinciden: return QStringLiteral("Las contraseñas introducidas en ambas casillas no coinciden");
    case Validacion::Corta: return QStringLiteral("Introduzca una contraseña mayor o igual a cinco(5) caracteres");
  }
  return {};
}

bool ClaveDEFVWEB::Guardar(clsDB& db, const QString& clave) {
  const clsEncriptor cifrador;
  // Set_Variable replaces the row in a single statement, so the service never
  // finds the variable missing.
  return db.Set_Variable(QString::fromLatin1(kVariable), 0, cifrador.Encrypt(TextoACifrar(clave)), 0);
}
