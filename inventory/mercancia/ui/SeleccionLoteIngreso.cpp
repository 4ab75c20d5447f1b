/*
 * Runs the batch query in the search window and turns the text that comes back into a batch
 * number, keeping a failed search (-1) apart from no choice (0).
 */
#include "mercancia/ui/SeleccionLoteIngreso.h"

#include "RegistroServicios.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mercancia/LotesIngresoProductos.h"

qint32 SeleccionLoteIngreso::Seleccionar(QWidget* dueno, clsDB& db, const QString& inventario) {
  LotesIngresoProductos lotes(db, inventario, QString());
  PeticionVentanaBusqueda a;
  a.vSQL = lotes.SQLSeleccionLotes();
  a.FormOrigen = dueno;
  a.TituloVentana = QStringLiteral("Seleccionar lote de ingreso de productos");
  a.LimiteRegistro = 0;
  a.db = &db;
  QString resultado;
  qint32 filas = 0;
  if (!RegistroServicios::obtener<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(a, resultado, filas)) return -1;
  bool numero = false;
  const qint32 lote = resultado.toInt(&numero);
  // "12" gives 12; text that is not a number, or a number below 1, counts as no choice.
  return numero && lote > 0 ? lote : 0;
}
