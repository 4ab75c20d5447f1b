/*
 * Joins the dental chart window to the program's search window, prompt, state dialog, report, menu
 * and JPEG writer. Each method hands one request on; only the version picker and the picture
 * encoder check what comes back.
 */
#include "clinica/ui/EntornoOdontograma.h"

#include <QBuffer>
#include <QMenu>

#include "busqueda/basVentanaBusqueda.h"
#include "clinica/ReportesClinica.h"
#include "clinica/ui/VentanasClinica.h"
#include "nucleo/Core.h"

bool EntornoOdontograma::ElegirVersion(clsDB& db, const QString& sql, QWidget* dueno, qint32& id) {
  id = 0;
  ArgumentosVentanaBusqueda a;
  a.vSQL = sql;
  a.FormOrigen = dueno;
  a.TituloVentana = QStringLiteral("Seleccionar odontograma");
  a.MostrarSiempre = true;
  a.db = &db;
  ResultadoVentanaBusqueda r;
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r) || r.TotalRegistros < 1) return false;
  bool ok = false;
  // The key arrives as text: " 15 " gives 15 and true, while "abc", "0" or a negative number gives
  // false, so callers go by the result and not by id alone.
  id = r.Resultado.trimmed().toInt(&ok);
  return ok && id > 0;
}

QString EntornoOdontograma::PedirAnotacion(const QString& titulo, const QString& texto, QWidget*) {
  // The prompt has no owner window, as the tooth asks it.
  return Core::PedirDescripcion(texto, titulo, 0, nullptr);
}

void EntornoOdontograma::NuevoEstado(QWidget* dueno) { VentanasClinica::NuevoEstadoOdontograma(dueno); }

void EntornoOdontograma::Imprimir(qint32 idOdontograma, QWidget*) {
  // The report service tells the user itself when it cannot print.
  ReportesClinica::ImprimirOdontograma(idOdontograma);
}

QAction* EntornoOdontograma::MostrarMenu(QMenu& menu, const QPoint& global) { return menu.exec(global); }

bool EntornoOdontograma::CodificarJPEG(const QImage& imagen, QByteArray& bytes) {
  bytes.clear();
  if (imagen.isNull()) return false;
  QBuffer b(&bytes);
  // The buffer writes straight into bytes, so a failed save may leave part of a picture there; it
  // is emptied again.
  if (!b.open(QIODevice::WriteOnly) || !imagen.save(&b, "JPG", 100)) {
    bytes.clear();
    return false;
  }
  return !bytes.isEmpty();
}
