#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsConexionVWEB;
class clsConexionVWEBXML;
class clsRenglonESInventario;
class DocumentoSolicitud;

// The exchanges a user or a batch mode asks for (the menu board, the
// inventory cut, a document downloaded into a goods entry, a goods entry
// reported, the code renames) and two pieces of the transmission: the
// master tables of a company's first lot and the clean-up of unused
// brands, departments and classes.
class IntercambiosVWEB {
 public:
  explicit IntercambiosVWEB(clsConexionVWEB& cliente) : c_(cliente) {}
  bool ActualizarMB(bool& Actualizar);
  bool ConsultarMenuBoard();
  void CargarCorteInventario(bool mMostrar);
  bool Consultar_EntradaPedido(const QString& idPedido, clsRenglonESInventario* renglones,
                               bool& HuboConexionInternet);
  bool Consultar_EntradaVenta(qint32 TipoDoc, qint32 NumeroDocumento, clsRenglonESInventario* renglones,
                              bool& HuboConexionInternet);
  bool Procesar_EnviarEntradaInventario(qint32 idEntrada, bool MostrarMensajeError);
  bool Consultar_RenombrarCodigos();
  // The master tables under the request's predata node, unless the client
  // sent them already for its company; false at the first table whose
  // query failed.
  bool AgregarDatosMaestros(DocumentoSolicitud& solicitud);
  void LimpiarMarcasDepartamentos();

  // A service that keeps saying "more" cannot hold the client for ever.
  static constexpr int kPaginasMax = 10000;

 protected:
  // The two halves of the inventory cut around its open session: the item
  // to start from (asked only when there are items), then the pages from
  // it on.
  QString CodigoInicialCorte();
  void DescargarCorteInventario(QString codigo);

 private:
  // The paged download of one document into the goods lines; `contenido`
  // adds the request's own nodes.
  bool ConsultarEntrada(const QString& funcion, const QString& etiqueta,
                        const std::function<void(clsConexionVWEBXML&)>& contenido, clsRenglonESInventario* renglones,
                        bool& HuboConexionInternet);
  // The stamp of the last menu board applied, "0" when none was.
  QString FechaMenuBoard();

  clsConexionVWEB& c_;
};
