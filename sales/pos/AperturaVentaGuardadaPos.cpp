/*
 * Turns a kind and an id into the sale to open: Elegir hands the id straight back, or builds the
 * list statement, runs it through buscar_ and reads the chosen key as a number. The constructor
 * puts a real dialog behind either callback left empty, so Elegir calls them untested. VistaDe
 * stands apart and works from a loaded header alone.
 */
#include "pos/AperturaVentaGuardadaPos.h"

#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "preguntas/PreguntasDocumento.h"
#include "pos/ConsultaVentasGuardadasPos.h"

AperturaVentaGuardadaPos::AperturaVentaGuardadaPos(clsDB& db, QString compania, bool servidorVWeb,
                                                   PedirNumero pedirNumero, Buscar buscar, QObject* dueno)
    : db_(db), compania_(std::move(compania)), servidorVWeb_(servidorVWeb), pedirNumero_(std::move(pedirNumero)),
      buscar_(std::move(buscar)) {
  if (!pedirNumero_)
    pedirNumero_ = [](const QString& prompt, qint32& numero) {
      return PreguntasDocumento().PedirNumeroEntero(numero, 0, prompt);
    };
  // The callback reaches db_ through this, so it must not be called once the object is gone.
  if (!buscar_)
    buscar_ = [this, dueno](const QString& sql) {
      ArgumentosVentanaBusqueda a;
      a.vSQL = sql;
      a.TamanoColumna = ConsultaVentasGuardadasPos::AnchosColumnas();
      a.FormOrigen = dueno;
      a.LimiteRegistro = ConsultaVentasGuardadasPos::kMaximoFilas;
      a.db = &db_;
      ResultadoVentanaBusqueda r;
      if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) return QString();
      return r.Resultado;
    };
}

qint32 AperturaVentaGuardadaPos::Elegir(qint32 tipo, qint32 idVenta, bool& desdeLista) {
  desdeLista = false;
  // An id of 0 also returns here and means no sale; a negative one goes on to the list. Other
  // kinds ignore idVenta.
  if ((tipo == -1 || tipo == ConsultaVentasGuardadasPos::kTodas) && idVenta >= 0) return idVenta;
  qint32 numero = 0;
  if (tipo == ConsultaVentasGuardadasPos::kPorFactura || tipo == ConsultaVentasGuardadasPos::kPorNotaCredito) {
    if (!pedirNumero_(ConsultaVentasGuardadasPos::PromptNumero(tipo), numero)) return 0;
  }
  const QString sql = ConsultaVentasGuardadasPos::Sql(db_.Sintaxis(), tipo, compania_, servidorVWeb_, numero);
  if (sql.isEmpty()) return 0;
  bool ok = false;
  // A closed list gives an empty text, which fails to convert and ends as 0.
  const qint32 id = buscar_(sql).trimmed().toInt(&ok);
  if (!ok || id <= 0) return 0;
  desdeLista = true;
  return id;
}

AperturaVentaGuardadaPos::Vista AperturaVentaGuardadaPos::VistaDe(const EncabezadoVenta& e) {
  Vista v;
  v.idCliente = e.idCliente;
  v.NombreCliente = e.DescripcionCliente;
  v.Vendedor = e.idUsuario;
  v.Anulado = e.Anulado;
  v.Agregar = !e.VentaRealizada;
  v.FocoArticulo = e.Anulado;
  return v;
}
