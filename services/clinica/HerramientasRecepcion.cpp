/*
 * Connects the reception's desk tools to the customer card, the search windows, the invoice
 * printer, the reports and the history dialog. The pickers return true when the user accepted and
 * a code that is not blank came back. SQLFacturasCliente builds the list from which an invoice is
 * chosen, and FacturaDeCompania applies the same conditions to a single sale. Services are looked
 * up when a tool is used, so they must be registered by then, not when this object is built.
 */
#include "HerramientasRecepcion.h"

#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosFichas.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clinica/EntornoClinica.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/IRutasEmisionFactura.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/IHistoriaPaciente.h"

HerramientasRecepcion::HerramientasRecepcion(std::shared_ptr<EntornoClinicaServicios> servicios,
                                             std::shared_ptr<EntornoClinica> clinica)
    : servicios_(std::move(servicios)), clinica_(std::move(clinica)) {
  // A null argument is replaced by the default object, so the methods below can use both pointers
  // without checking them.
  if (!servicios_) servicios_ = std::make_shared<EntornoClinicaServicios>();
  if (!clinica_) clinica_ = std::make_shared<EntornoClinica>();
}

HerramientasRecepcion::~HerramientasRecepcion() = default;

bool HerramientasRecepcion::ElegirTitular(QString& idCliente, QObject* dueno) {
  // The old code is cleared first so that it cannot pass for a new choice. A caller that wants to
  // keep it after a cancel must hold its own copy.
  idCliente.clear();
  return servicios_->AbrirFichaClientes(idCliente, dueno) && !idCliente.trimmed().isEmpty();
}

bool HerramientasRecepcion::BuscarCliente(QString& idCliente, QObject* dueno) {
  // The touch search of customers alone.
  constexpr qint32 kBusquedaSoloClientes = 1;
  // The search also reports a patient. It is received here and dropped, since this tool returns
  // the customer alone.
  QString paciente;
  idCliente.clear();
  return basBusquedaTouch::BusquedaTouch(idCliente, kBusquedaSoloClientes, dueno, paciente) &&
         !idCliente.trimmed().isEmpty();
}

void HerramientasRecepcion::AbrirFichaCliente(const QString& idCliente, QObject* dueno) {
  PeticionFicha p;
  p.numero = kFichaClientes;
  p.clave = idCliente;
  p.padre = dueno;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

bool HerramientasRecepcion::ElegirFactura(clsDB& db, const QString& sql, QString& codigo, QObject* dueno) {
  ArgumentosVentanaBusqueda a;
  a.vSQL = sql;
  a.FormOrigen = dueno;
  a.TituloVentana = QStringLiteral("Seleccionar factura a reimprimir");
  a.TamanoColumna = QStringLiteral("-!--");
  a.db = &db;
  ResultadoVentanaBusqueda r;
  // A cancel or an empty list leaves codigo as it was, but a blank result empties it before false
  // is returned.
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r) || r.TotalRegistros < 1) return false;
  codigo = r.Resultado.trimmed();
  return !codigo.isEmpty();
}

bool HerramientasRecepcion::ImprimirFactura(qint32 idVenta) {
  return RegistroServicios::obtener<IRutasEmisionFactura>()->ImprimirFacturaReporte(idVenta, 0);
}

bool HerramientasRecepcion::Reporte(const IServicioReportes::Solicitud& s) {
  return RegistroServicios::obtener<IServicioReportes>()->Reporte(s);
}

void HerramientasRecepcion::MostrarClavesPaciente(const QString&, const QString&, QObject*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("Las autorizaciones de cobertura"));
}

bool HerramientasRecepcion::SolicitarHistoria(QString& idCliente, QString& idPaciente, QObject*) {
  // The patient may be changed and the active histories may be closed.
  IHistoriaPaciente::Historia h{QString(), idCliente, idPaciente};
  if (!Servicio<IHistoriaPaciente>()->Solicitar(h, true, true)) return false;
  idCliente = h.idCliente;
  idPaciente = h.idPaciente;
  return !idCliente.isEmpty() && !idPaciente.isEmpty();
}

bool HerramientasRecepcion::CapHistoria() { return clinica_->CapHistoria(); }

QString HerramientasRecepcion::ActorServicioSinDosPuntos() { return clinica_->ActorServicioSinDosPuntos(); }

IServicioReportes::Solicitud HerramientasRecepcion::SolicitudReporte(qint16 numero, const QString& titulo) {
  IServicioReportes::Solicitud s;
  s.Numero = numero;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  return s;
}

QString HerramientasRecepcion::SQLFacturasCliente(const clsDB& db, const QString& idCliente, const QString& compania) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The alias has a space in it, so the syntax engine's nC writes it in the form the database
  // accepts.
  return QStringLiteral("SELECT V.idVenta, V.idVenta AS Codigo, D.Numero AS ") + s.nC(QStringLiteral("Numero Factura")) +
         QStringLiteral(", ") + s.FormatoFecha(QStringLiteral("D.Fecha")) +
         QStringLiteral(" AS Fecha FROM Documentos D INNER JOIN Ventas V ON D.idVenta = V.idVenta WHERE D.Tipo = 0 "
                        "AND V.idCliente = ") +
         s.Strg(idCliente, false) + QStringLiteral(" AND V.idCompania = ") + s.Strg(compania, false);
}

bool HerramientasRecepcion::FacturaDeCompania(clsDB& db, qint32 idVenta, const QString& idCliente,
                                              const QString& compania) {
  clsRecordset rs;
  // A failed query gives false just like a sale that does not match, so true means a row was
  // really found. For example, an existing sale of another customer returns no row and gives
  // false.
  return db.AbrirRsParam(rs,
                         QStringLiteral("SELECT V.idVenta FROM Documentos D INNER JOIN Ventas V ON D.idVenta = "
                                        "V.idVenta WHERE D.Tipo = 0 AND V.idVenta = ? AND V.idCliente = ? AND "
                                        "V.idCompania = ?"),
                         {idVenta, idCliente, compania}, {.avisarError = false}) &&
         !rs.Eof();
}
