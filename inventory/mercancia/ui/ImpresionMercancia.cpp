/*
 * Prepares what the goods window prints without printing it: a request for the report service and
 * the SQL text of the serial list. Both depend on the direction of the document, which picks the
 * report and title in one and the filter column in the other.
 */
#include "ImpresionMercancia.h"

#include "clsSQLSyntaxEngine.h"

IServicioReportes::Solicitud ImpresionMercancia::SolicitudNota(bool entrada, qint32 documento) {
  IServicioReportes::Solicitud s;
  s.Numero = entrada ? kReporteEntrada : kReporteSalida;
  s.Titulo = entrada ? QStringLiteral("Entrada de artículos") : QStringLiteral("Salida de Artículos");
  s.VistaPrevia = true;
  // The note in the local currency.
  s.Parametros.Entero(QStringLiteral("idDocumento"), documento);
  s.Parametros.Indicador(QStringLiteral("MonedaExtranjera"), false);
  return s;
}

QString ImpresionMercancia::ConsultaSeriales(const clsSQLSyntaxEngine& s, bool entrada, qint32 documento) {
  // The movement number is part of the key because one document can have several movement rows.
  // Row 42 with serial ABC gives "00042_ABC".
  const QString clave =
      s.Concat({s.FormatoNumero_Ceros(QStringLiteral("MI.idMovimientoInventario"), QString(), 5), s.Strg(QStringLiteral("_")),
                QStringLiteral("MISE.Serial")});
  // The document's number is the window's own, never typed text.
  return QStringLiteral("SELECT ") + clave +
         QStringLiteral(" Clave, MISE.idItemCompuesto Codigo, I.Descripcion, I.idMarca Marca, I.idDepartamento "
                        "Departamento, MISE.DepositoActual Deposito, MISE.Serial FROM "
                        "MovimientoInventario_A MI INNER JOIN MovimientoInventario_Seriales_A MISE ON "
                        "MI.idMovimientoInventario = MISE.idMovimientoInventario INNER JOIN Items I ON "
                        "MISE.idItemCompuesto = I.idItem WHERE MI.") +
         (entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso")) + QStringLiteral(" = ") +
         QString::number(documento);
}
