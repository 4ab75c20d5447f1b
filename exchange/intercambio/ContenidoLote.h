#pragma once
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>

#include <pugixml.hpp>

class clsDB;
class DocumentoSolicitud;

// What a lot request carries: every document stamped with the lot, as the
// rows the service applies in order, under the request's content node, and
// the master rows they refer to under its predata node. Every operation
// returns False as soon as one of its queries fails (or a block it relies
// on does), and then the lot request must not be sent.
class ContenidoLote {
 public:
  // The item information block of an item and layer code, in stock mode,
  // added to the request's predata.
  using BloqueItem = std::function<bool(DocumentoSolicitud& solicitud, const QString& idItem, const QString& capa)>;
  // The master tables, added while the client has not sent them yet.
  using DatosMaestros = std::function<bool(DocumentoSolicitud& solicitud)>;
  // Lets the user interface process its pending events.
  using Ceder = std::function<void()>;

  ContenidoLote(clsDB& db, BloqueItem bloqueItem, DatosMaestros maestros = {}, Ceder ceder = {});

  // The whole content of lot `lote`, in order; `conMaestros` adds the
  // master tables first.
  bool AgregarLote(DocumentoSolicitud& solicitud, qint32 lote, bool conMaestros);

  // One record per row of the query (its values bound in order), named
  // `nombre`, below `padre`.
  bool AgregarRegistrosSQL(const QString& sql, DocumentoSolicitud& solicitud, pugi::xml_node padre,
                           const QString& nombre, const QVariantList& parametros = {});
  bool AgregarDocumentosInventarioLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarVenta(DocumentoSolicitud& solicitud, qint64 idVenta);
  bool AgregarEntradaSalida(DocumentoSolicitud& solicitud, qint64 id, bool entrada);
  // Kind 4 a transfer, 5 an adjustment; any other adds nothing and fails.
  bool AgregarAjusteTraslado(DocumentoSolicitud& solicitud, qint64 id, int tipo);
  // The movement lines whose `columnaPadre` is `idPadre`.
  bool AgregarRenglonesMI(DocumentoSolicitud& solicitud, const QString& columnaPadre, qint64 idPadre,
                          pugi::xml_node padre, const QString& tablaPadre);
  bool AgregarComprasLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarMovimientosCuentaLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarVentasDeMovimientoCuenta(DocumentoSolicitud& solicitud, qint64 idMovimiento);
  bool AgregarPagosCuentaLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarJornadasCajaLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarEventosLote(DocumentoSolicitud& solicitud, qint32 lote);
  bool AgregarMovimientosBancosLote(DocumentoSolicitud& solicitud, qint32 lote);

 private:
  // The integer keys the query returns, in its order; False when it fails.
  bool leerClaves(const QString& sql, const QVariantList& parametros, QList<qint64>& claves);
  // Document element `elemento` with id `id` below the content node, its
  // own row of `tabla` (key `columna`) and the sub-elements listed.
  struct Hijo {
    const char* elemento;
    const char* tabla;
  };
  bool agregarDocumento(DocumentoSolicitud& solicitud, const char* elemento, const char* tabla, const char* columna,
                        qint64 id, std::initializer_list<Hijo> hijos, pugi::xml_node* nodo = nullptr);
  bool agregarSubElemento(DocumentoSolicitud& solicitud, pugi::xml_node padre, const char* elemento,
                          const QString& tabla, const QString& columnaPadre, const QString& tablaPadre,
                          const QString& sql, const QVariantList& parametros);
  // Documents of `tabla` stamped with the lot, each as `elemento`.
  bool agregarDocumentosLote(DocumentoSolicitud& solicitud, qint32 lote, const char* elemento, const char* tabla,
                             const char* columna, std::initializer_list<Hijo> hijos);

  clsDB& db_;
  BloqueItem bloqueItem_;
  DatosMaestros maestros_;
  Ceder ceder_;
};
