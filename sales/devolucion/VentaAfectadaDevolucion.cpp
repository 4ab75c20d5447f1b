#include "devolucion/VentaAfectadaDevolucion.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "preguntas/PreguntasDocumento.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kPromptNumero = 37188;     // "Favor escriba el número de la Factura de Venta afectada..."
constexpr int kSeguroNumero = 37189;     // "Seguro que este es el número de factura"
constexpr int kTituloNoAparece = 37190;  // "Número no aparece en %1"
constexpr int kDebeSeleccionar = 37187;  // "Debe seleccionar la factura de venta afectada..."
constexpr int kAliasCodigo = 35174;      // "Código:"
constexpr int kAliasCliente = 35114;     // "Cliente:"
constexpr int kAliasFecha = 35062;       // "Fecha:"
constexpr int kAliasVendedor = 35115;    // "Vendedor:"
constexpr int kAliasMonto = 35157;       // "Monto:"
constexpr int kAliasDocumento = 35168;   // "Documento:"
}  // namespace

VentaAfectadaDevolucion::VentaAfectadaDevolucion(clsDB& db, ContextoAjusteSistema contexto)
    : db_(db), contexto_(std::move(contexto)) {
  PedirNumero = [](qint32& numero) {
    PreguntasDocumento p;
    return p.PedirNumeroEntero(numero, 0, Cadena(kPromptNumero));
  };
}

QString VentaAfectadaDevolucion::SQLFacturasConNumero(qint32 numero) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Each invoice by its whole number too, as the customer's paper reads it
  // (a series prefix, a Dominican NCF): two series' invoices of one number
  // are told apart. Last, where the list gives the room left.
  QString pais;
  clsRecordset c;
  if (db_.AbrirRsParam(c, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {contexto_.Compania},
                       {.soloAvance = true, .avisarError = false}) &&
      !c.Eof())
    pais = c.Texto(QStringLiteral("idPais")).trimmed();
  // The customer's row may be missing: the sale is listed all the same.
  return QStringLiteral("SELECT Ventas.idVenta, ") +
         s.FormatoNumero_Ceros(QStringLiteral("Ventas.idVenta"), s.nC(Cadena(kAliasCodigo))) +
         QStringLiteral(", Clientes.Descripcion AS ") + s.nC(Cadena(kAliasCliente)) + QStringLiteral(", ") +
         s.FormatoFecha(QStringLiteral("Ventas.FechaCreacion"), s.nC(Cadena(kAliasFecha))) +
         QStringLiteral(", Ventas.idUsuario AS ") + s.nC(Cadena(kAliasVendedor)) +
         QStringLiteral(", Ventas.GranTotal AS ") + s.nC(Cadena(kAliasMonto)) + QStringLiteral(", ") +
         FormatoNumeroDocumento::SQL(s, QStringLiteral("Documentos.PrefijoNumero"), QStringLiteral("Documentos.Numero"),
                                     pais) +
         QStringLiteral(" AS ") + s.nC(Cadena(kAliasDocumento)) +
         QStringLiteral(
             " FROM (Ventas LEFT JOIN Clientes ON Clientes.idCliente = Ventas.idCliente) "
             "INNER JOIN Documentos ON Documentos.idVenta = Ventas.idVenta WHERE Ventas.idCompania = ") +
         s.Strg(contexto_.Compania, false) + QStringLiteral(" AND Documentos.Tipo = 0 AND Documentos.Numero = ") +
         QString::number(numero) + QStringLiteral(" ORDER BY Ventas.idVenta DESC");
}

bool VentaAfectadaDevolucion::vincular(qint32 idVenta, qint32 afectada, bool noEnDB) {
  // A posted return names a sale of this database only when that sale has
  // left what the return took back.
  if (QString motivo; !noEnDB && !RestoDevolucionVenta(db_).CabeDevolucionGuardada(afectada, idVenta, motivo)) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  qint32 n = 0;
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET idVentaAfectada = ?, VentaAfectadaNoEnDB = ? WHERE "
                                             "idVenta = ?"),
                              &n, {afectada, noEnDB ? 1 : 0, idVenta}) &&
         n == 1;
}

bool VentaAfectadaDevolucion::SeleccionarVentaAfectada(qint32 idVenta, qint32& numeroAfectado, bool& noEnDB) {
  qint32 numero = 0;
  if (!PedirNumero || !PedirNumero(numero)) return false;
  numeroAfectado = numero;

  PeticionVentanaBusqueda p;
  p.vSQL = SQLFacturasConNumero(numero);
  p.db = &db_;
  QString elegida;
  qint32 total = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegida, total)) return false;

  bool ok = false;
  const qint32 clave = elegida.toInt(&ok);
  if (!elegida.isEmpty() && ok) {
    numeroAfectado = clave;
    noEnDB = false;
    return idVenta == 0 || vincular(idVenta, clave, false);
  }
  if (idVenta == 0) {
    noEnDB = true;
    return true;
  }
  const int r = ServicioMensajes::MsgBox(QStringLiteral("¿") + Cadena(kSeguroNumero) + QLatin1Char(' ') +
                                             QString::number(numero) + QStringLiteral("?"),
                                         vb::YesNo | vb::DefaultButton2 | vb::Exclamation,
                                         Core::CargarTextoRecurso(kTituloNoAparece, Seguridad::NombreProducto()));
  if (r != vb::Yes) return false;
  noEnDB = true;
  return vincular(idVenta, numero, true);
}

bool VentaAfectadaDevolucion::TieneVentaAfectada(qint32 idVenta) {
  clsRecordset rs;
  return db_.AbrirRsParam(
             rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ? AND idVentaAfectada IS NOT NULL"),
             {idVenta}) &&
         !rs.Eof();
}

bool VentaAfectadaDevolucion::ExigirVentaAfectada(qint32 idVenta) {
  for (bool primera = true;; primera = false) {
    if (TieneVentaAfectada(idVenta)) return true;
    if (!primera && ServicioMensajes::MsgBox(Cadena(kDebeSeleccionar), vb::RetryCancel | vb::Exclamation,
                                             Seguridad::NombreProducto()) != vb::Retry)
      return false;
    // Only the test above decides: what the selection answers is not asked.
    qint32 numero = 0;
    bool noEnDB = false;
    SeleccionarVentaAfectada(idVenta, numero, noEnDB);
  }
}
