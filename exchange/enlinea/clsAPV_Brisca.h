#pragma once
#include <QSqlError>
#include <QString>
#include <functional>

#include "touch/IAdquisicionPedidoVenta.h"

class QUrl;
class clsDB;
class ValorJSON;

// F12 of the touch point of sale for the web shop of the customer firm
// Brisca: asks for the order number shown on the shop's page, downloads the
// order from the shop's order reader ("velmoraconn/leerlaorden.php", a JSON
// answer with the members "cliente" and "orden"), creates or updates the
// order's customer, with a delivery branch when the delivery address is not
// the billing one, and puts both on the open sale. The order's lines are not
// read.
//
// The shop's address and its access key are settings of this installation
// ("ConsultasInternet": "ServidorTiendaWeb", an address such as
// "https://tienda.example" or "tienda.example:8443", and "ClaveTiendaWeb",
// the key sealed under the installation key). The key travels only over
// https: an address with http:// is refused.
//
// Every question is asked before the writes; the zones, the customer and
// its branches are written in one transaction (two stations taking the
// same order at once end with one customer and one branch). Writing needs
// right 20002.
class clsAPV_Brisca : public IAdquisicionPedidoVenta {
 public:
  static constexpr qint32 kPermisoClientes = 20002;
  // The largest answer taken from the shop.
  static constexpr qint64 kMaximoBytes = 4 * 1024 * 1024;

  // Without a database the application's one is used at each call.
  explicit clsAPV_Brisca(clsDB* db = nullptr);

  // How the order number is asked (the sale's whole-number question unless
  // replaced): false when cancelled.
  using PreguntaNumero = std::function<bool(qint32& numero, const QString& prompt)>;
  void setPreguntaNumero(PreguntaNumero pregunta) { pregunta_ = std::move(pregunta); }

  bool AdquirirPedido(clsRegistroVenta& venta) override;

  // With the shop's address set, this shop answers F12 from now on; without
  // it F12 keeps saying that no web shop is available.
  static void Instalar();

  // The settings. The key is kept only sealed; ClaveAcceso is empty when it
  // is missing or cannot be opened here.
  static QString ServidorConfigurado();
  static bool GuardarServidor(const QString& direccion);
  static QString ClaveAcceso();
  static bool GuardarClaveAcceso(const QString& clave);

  // Upper case, spaces trimmed at both ends, then cut to largo characters.
  static QString LimpiarTexto(const QString& texto, int largo);

 private:
  // What the order brings, as it is written.
  struct DatosPedido {
    QString codigo;
    QString nombre;
    QString rif;
    QString direccion;
    QString telefonos;
    QString zonaCodigo;
    QString zonaNombre;
    QString email;
    QString sede;
    QString contactoEntrega;
    QString direccionEntrega;
    QString telefonosEntrega;
    QString zonaEntregaCodigo;
    QString zonaEntregaNombre;
    qint32 personeria = 0;
    qint32 tipoCliente = 0;
  };

  clsDB* base() const;
  bool Destino(QUrl& url, QString& clave);
  QString DescargarOrden(const QUrl& url, const QString& clave);
  bool LeerDatosCliente(const ValorJSON& orden, DatosPedido& d);
  bool GuardarCliente(DatosPedido& d);
  bool escribir(DatosPedido& d, bool& nuevo);
  bool AsegurarZona(const QString& codigo, const QString& nombre);
  static bool DireccionesDistintas(const DatosPedido& d);
  static void MostrarResumenCliente(const DatosPedido& d);
  bool fallo(const QString& sentencia);

  clsDB* db_ = nullptr;
  PreguntaNumero pregunta_;
  QSqlError error_;
  QString sentenciaError_;
};
