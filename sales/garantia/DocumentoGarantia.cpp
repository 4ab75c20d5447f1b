/*
 * Builds a sale's warranty document and opens it for the user. EmitirDocumentoGarantia has
 * LeerDatos collect the fields from the database, picks the template and folder, lets
 * RellenoPlantilla fill and write the file, and passes the result to the installed
 * IAbridorDocumentos. Failures of the template, the writing or the opening are shown in a message
 * box; a failed read of the sale only returns false.
 */
#include "garantia/DocumentoGarantia.h"

#include <QDir>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"
#include "entorno/EntornoVelmora.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "garantia/RellenoPlantilla.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/IAbridorDocumentos.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
constexpr qint32 kTipoFactura = 0;
}  // namespace

DocumentoGarantia::DocumentoGarantia(clsDB& db, QString plantilla, QString carpeta)
    : db_(db), plantilla_(std::move(plantilla)), carpeta_(std::move(carpeta)) {}

// The lines are joined with CR LF, which RellenoPlantilla turns into the document's own line
// breaks. Two pieces give three lines: the plural heading, then one line each, such as "Laptop
// Serie A123".
QString DocumentoGarantia::TextoSeriales(const std::vector<EquipoVendido>& equipos) {
  if (equipos.empty()) return {};
  QString t = equipos.size() == 1 ? Cadena(90404) : Cadena(90405);
  for (const EquipoVendido& e : equipos)
    t += QStringLiteral("\r\n") + e.Descripcion + u' ' + e.Rotulo + u' ' + e.Serial;
  return t;
}

// On false, datos may already hold the customer and invoice number, because the serials are read
// last; use it only after true.
bool DocumentoGarantia::LeerDatos(qint32 idVenta, Datos& datos) {
  clsRecordset rs;
  // The LEFT JOIN keeps a sale that has no invoice yet, with a null number. The parameters follow
  // the question marks in the text: the document type in the join comes before the sale in the
  // WHERE.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.Descripcion AS NombreCliente, D.Numero AS DocumentoNumero, "
                                       "D.PrefijoNumero AS Prefijo FROM Ventas V INNER JOIN Clientes C ON "
                                       "V.idCliente = C.idCliente LEFT JOIN Documentos D ON V.idVenta = D.idVenta "
                                       "AND D.Tipo = ? WHERE V.idVenta = ?"),
                        {kTipoFactura, idVenta}) ||
      rs.Eof())
    return false;
  datos.Cliente = rs.Texto(QStringLiteral("NombreCliente"));
  // A sale without an invoice gets an empty field instead of a formatted null.
  datos.NumeroFactura = rs.EsNulo(QStringLiteral("DocumentoNumero"))
                            ? QString()
                            : FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("Prefijo")),
                                                            rs.Texto(QStringLiteral("DocumentoNumero")));
  std::vector<EquipoVendido> equipos;
  // An installation that keeps no serials has sold no serialised piece.
  if (db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))) {
    clsRecordset s;
    if (!db_.AbrirRsParam(s,
                          QStringLiteral("SELECT I.Descripcion AS DescripcionItem, MS.Serial AS Serial, "
                                         "D.RotuloSerial AS Rotulo FROM MovimientoInventario_A M INNER JOIN "
                                         "MovimientoInventario_Seriales_A MS ON M.idMovimientoInventario = "
                                         "MS.idMovimientoInventario INNER JOIN Items I ON M.idItem = I.idItem "
                                         "INNER JOIN Departamentos D ON I.idDepartamento = D.idDepartamento WHERE "
                                         "M.idVenta = ? ORDER BY M.idMovimientoInventario, MS.Serial"),
                          {idVenta}))
      return false;
    for (; !s.Eof(); s.MoveNext())
      equipos.push_back({s.Texto(QStringLiteral("DescripcionItem")), s.Texto(QStringLiteral("Rotulo")),
                         s.Texto(QStringLiteral("Serial"))});
  }
  datos.Seriales = TextoSeriales(equipos);
  return true;
}

// *ruta is set once the file is written and before it is opened, so it is known even when false is
// returned because nothing could open the document.
bool DocumentoGarantia::EmitirDocumentoGarantia(qint32 idVenta, QString* ruta) {
  Datos d;
  if (!LeerDatos(idVenta, d)) return false;
  QString plantilla = plantilla_;
  if (plantilla.isEmpty()) {
    const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
    if (ws) plantilla = ws->PlantillaDocumentoGarantia();
  }
  const QString carpeta = carpeta_.isEmpty() ? EntornoVelmora::carpetaDocumentos() : carpeta_;
  // Succeeds when the folder already exists; one that cannot be made shows up as the write failure
  // below.
  QDir().mkpath(carpeta);
  RellenoPlantilla relleno;
  // Loading comes before the file name is built, because Extension() depends on the format found
  // in the template.
  if (!relleno.Cargar(plantilla)) {
    ServicioMensajes::MsgBox(Cadena(90406) + u'\n' + plantilla + u'\n' + Cadena(90407), vb::Exclamation,
                             Seguridad::NombreProducto());
    return false;
  }
  // One name per sale: sale 152 from a Word template gives Garantia-152.docx, and issuing it again
  // replaces that file.
  const QString final = QDir(carpeta).filePath(QStringLiteral("Garantia-%1.").arg(idVenta) + relleno.Extension());
  if (!relleno.Escribir(final, {{QStringLiteral("NumeroFactura"), d.NumeroFactura},
                                {QStringLiteral("Cliente"), d.Cliente},
                                {QStringLiteral("Seriales"), d.Seriales}})) {
    ServicioMensajes::MsgBox(Cadena(90408) + u'\n' + final + u'\n' + relleno.Motivo(), vb::Exclamation,
                             Seguridad::NombreProducto());
    return false;
  }
  if (ruta) *ruta = final;
  if (!Servicio<IAbridorDocumentos>()->Abrir(final)) {
    ServicioMensajes::MsgBox(Cadena(90409) + u'\n' + final, vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  return true;
}
