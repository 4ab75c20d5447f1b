#include "dialogos/TextosPredefinidos.h"

#include "clsDB.h"

QString TextosPredefinidos::NombreVariable(int tecla) {
  if (!TeclaValida(tecla)) return {};
  return QStringLiteral("TPD%1").arg(tecla, 2, 10, QLatin1Char('0'));
}

TextosPredefinidos::Carga TextosPredefinidos::Cargar(clsDB* db, int tecla, QString& texto) {
  if (!db || !TeclaValida(tecla)) return Carga::NoExiste;
  qint32 tipo = 0, largo = 0;
  QString valor;
  if (!db->Get_Variable(NombreVariable(tecla), tipo, valor, largo)) return Carga::NoExiste;
  if (valor.isEmpty()) return Carga::Vacio;
  texto = valor;
  return Carga::Cargado;
}

bool TextosPredefinidos::Guardar(clsDB* db, int tecla, const QString& texto) {
  if (!db || !TeclaValida(tecla)) return false;
  return db->Set_Variable(NombreVariable(tecla), kTipoVariable, texto, 0);
}
