#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What one branch may send to and receive from the web and cloud service,
// as the service's login answer left it in the `Pto` columns of its
// `CompaniasSede` row; plus two summaries of it for people. A new object
// allows nothing. Each caller keeps one object for one task.
class clsVWEBCapacidadesCliente {
 public:
  // Reads the row of the company and branch. `encontrado` tells whether the
  // row exists. The row is read whole into a copy first and taken only when
  // every column was read, so a failed read (for example a column an older
  // database lacks) leaves the object exactly as it was; false then, with
  // the database's text in `error`. A missing row changes nothing either.
  bool Refrescar(clsDB& db, const QString& codigoCompania, const QString& codigoSede, bool& encontrado,
                 QString* error = nullptr);

  bool PtoCerrarLoteSiempreAntesDeTransmitir() const { return v_.cerrarLote; }
  bool PtoConectarDespuesDeEmitirDocumentoDeVenta() const { return v_.conectarDespuesDeVenta; }
  const QString& PtoVCLOUDCompania() const { return v_.compania; }
  const QString& PtoVCLOUDSede() const { return v_.sede; }
  const QString& PtoVCLOUDInventario() const { return v_.inventario; }
  bool PtoVCLOUDHomologado() const { return v_.homologado; }
  bool PtoVelmoraSoloListaDePreciosVWEB() const { return v_.soloListasVWEB; }
  bool PtoPerteneceAOrganizacion() const { return v_.perteneceAOrganizacion; }
  bool PtoEnviaCompraProductos() const { return v_.enviaCompra; }
  bool PtoEnviaPedidosInventario() const { return v_.enviaPedidos; }
  bool PtoVelmoraEnviaReporteDiarioVentas() const { return v_.reporteVentas; }
  bool PtoVelmoraEnviaReporteDiarioInventario() const { return v_.reporteInventario; }
  bool PtoVelmoraEnviaInfoItems() const { return v_.infoItems; }
  bool PtoVelmoraRecibeUnificacionCodigos() const { return v_.recibeCodigos; }
  bool PtoVelmoraRecibeUnificacionSeguridad() const { return v_.recibeSeguridad; }
  bool PtoVelmoraRecibeUnificacionMenuBoard() const { return v_.recibeMenuBoard; }
  bool PtoVelmoraRecibeCompraProductos() const { return v_.recibeCompra; }
  bool PtoVelmoraRecibePedidosInventario() const { return v_.recibePedidos; }
  bool PtoVelmoraEsLegacy() const { return v_.legacy; }
  // The company and branch codes of the last successful read (empty before).
  const QString& NombreCompania() const { return v_.codigoCompania; }
  const QString& NombreSede() const { return v_.codigoSede; }
  qint32 NumeroConexiones() const { return v_.numeroConexiones; }

  // The technical list of every flag.
  QString Sumario() const;
  // The text shown after a successful login test. The connection's codes
  // are those of the exchange client that asks (its company, branch and
  // inventory), never the session's.
  QString SumarioFriendly(const QString& companiaConexion, const QString& sedeConexion,
                          const QString& inventarioConexion) const;

 private:
  struct Valores {
    bool cerrarLote = false;
    bool conectarDespuesDeVenta = false;
    QString compania;
    QString sede;
    QString inventario;
    bool homologado = false;
    bool soloListasVWEB = false;
    bool perteneceAOrganizacion = false;
    bool enviaCompra = false;
    bool enviaPedidos = false;
    bool reporteVentas = false;
    bool reporteInventario = false;
    bool infoItems = false;
    bool recibeCodigos = false;
    bool recibeSeguridad = false;
    bool recibeMenuBoard = false;
    bool recibeCompra = false;
    bool recibePedidos = false;
    bool legacy = false;
    qint32 numeroConexiones = 0;
    QString nombrePunto;
    QString codigoCompania;
    QString codigoSede;
  };
  Valores v_;
};
