#include "tablas/ReglasVariantesVenta.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

QString ReglasVariantesVenta::ConsultaOpciones(const clsSQLSyntaxEngine& s, const QString& codigo) {
  return QStringLiteral("SELECT Descripcion FROM VariantesVenta_Detalles WHERE idVariante = ") + s.Strg(codigo) +
         QStringLiteral(" ORDER BY Orden");
}

QString ReglasVariantesVenta::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosVarianteVenta& d, bool nuevo) {
  if (nuevo)
    return QStringLiteral("INSERT INTO VariantesVenta (idVariante, Titulo, Modo, Requerido ) VALUES ( ") +
           s.Strg(d.Codigo) + QStringLiteral(", ") + s.Strg(d.Titulo) + QStringLiteral(", ") +
           s.Logico(d.SeleccionMultiple) + QStringLiteral(", ") + s.Logico(d.Requerido) + QStringLiteral(" )");
  return QStringLiteral("UPDATE VariantesVenta SET Titulo=") + s.Strg(d.Titulo) + QStringLiteral(", Modo=") +
         s.Logico(d.SeleccionMultiple) + QStringLiteral(", Requerido=") + s.Logico(d.Requerido) +
         QStringLiteral(" WHERE idVariante = ") + s.Strg(d.Codigo);
}

bool ReglasVariantesVenta::GuardarOpciones(clsDB& db, const QString& codigo, const QStringList& opciones,
                                           QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString lit = s.Strg(codigo);
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM VariantesVenta_Detalles WHERE idVariante = ") + lit, nullptr,
                      {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  for (int i = 0; i < opciones.size(); ++i) {
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO VariantesVenta_Detalles (idVariante, Descripcion, Orden) VALUES (") +
                            lit + QStringLiteral(", ") + s.Strg(opciones[i]) + QStringLiteral(", ") +
                            QString::number(i) + QStringLiteral(")"),
                        nullptr, {.avisarError = false})) {
      error = db.UltimoError().text();
      return false;
    }
  }
  return true;
}

int ReglasVariantesVenta::Mover(QStringList& opciones, int fila, int paso) {
  const int destino = fila + paso;
  if (fila < 0 || fila >= opciones.size() || destino < 0 || destino >= opciones.size()) return fila;
  opciones.swapItemsAt(fila, destino);
  return destino;
}

int ReglasVariantesVenta::Quitar(QStringList& opciones, int fila) {
  if (fila < 0 || fila >= opciones.size()) return -1;
  opciones.removeAt(fila);
  if (opciones.isEmpty()) return -1;
  return fila > 0 ? fila - 1 : 0;
}

ReglasVariantesVenta::Botones ReglasVariantesVenta::EstadoBotones(int fila, int cuenta) {
  Botones b;
  if (fila < 0 || fila >= cuenta) return b;
  b.subir = fila > 0;
  b.bajar = fila < cuenta - 1;
  b.quitar = true;
  return b;
}
