#include "mercancia/ui/SeleccionLoteIngreso.h"

#include "busqueda/basVentanaBusqueda.h"
#include "mercancia/LotesIngresoProductos.h"

qint32 SeleccionLoteIngreso::Seleccionar(QWidget* dueno, clsDB& db, const QString& inventario) {
  LotesIngresoProductos lotes(db, inventario, QString());
  ArgumentosVentanaBusqueda a;
  a.vSQL = lotes.SQLSeleccionLotes();
  a.FormOrigen = dueno;
  a.TituloVentana = QStringLiteral("Seleccionar lote de ingreso de productos");
  a.LimiteRegistro = 0;
  a.db = &db;
  ResultadoVentanaBusqueda r;
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) return -1;
  bool numero = false;
  const qint32 lote = r.Resultado.toInt(&numero);
  return numero && lote > 0 ? lote : 0;
}
