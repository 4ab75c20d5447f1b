#include "ordenes/AccionesOrdenServicio.h"

#include <QMetaType>
#include <QVariant>

#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"
#include "ordenes/typeDatosServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

// The down payment offered when the order holds none that makes sense.
const Monto kAbonoPredeterminado = Monto::desdeDiezmilesimas(7000);

}  // namespace

AccionesOrdenServicio::AccionesOrdenServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno)
    : db_(db), entorno_(std::move(entorno)) {}

QString AccionesOrdenServicio::TextoFacturadoSinCambioPrecio() {
  return QStringLiteral("Este servicio ya se encuentra facturado en su totalidad, No puede cambiarse el precio");
}

QString AccionesOrdenServicio::TextoPreguntaClonar() {
  return QStringLiteral("¿Seguro desea preparar un nuevo servicio a partir de este?");
}

void AccionesOrdenServicio::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? entorno_->NombreProducto() : titulo);
}

void AccionesOrdenServicio::conflicto(IVentanaServicio& v) {
  v.ReAbrir(false);
  avisar(basServicios::TextoReintentar(), vb::Information, basServicios::TituloReintentar());
}

// A write of the line collection that did not go through: a stamp another
// station moved reloads the order and says so; any other failure is told.
// What the collection refused before writing it told itself.
bool AccionesOrdenServicio::guardadoFallido(IVentanaServicio& v, const clsRenglonServicio& renglones,
                                            bool intentado) {
  if (!intentado) return false;
  if (renglones.Motivo() == clsRegTS::TextoConflicto(QString()))
    conflicto(v);
  else
    avisar(renglones.Motivo().isEmpty() ? QStringLiteral("Error al intentar guardar servicio") : renglones.Motivo(),
           vb::Exclamation);
  return false;
}

// Runs `accion` on the collection noting whether it reached a write.
bool AccionesOrdenServicio::conEscritura(clsRenglonServicio& renglones, const std::function<bool()>& accion,
                                         bool& intentado) {
  intentado = false;
  const auto previo = renglones.fallar;
  renglones.fallar = [&](clsRenglonServicio::Paso p) {
    intentado = true;
    return !previo || previo(p);
  };
  const bool ok = accion();
  renglones.fallar = previo;
  return ok;
}

bool AccionesOrdenServicio::AjustarPrecioRenglon(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea) {
  if (linea < 1 || v.Agregar() || v.NumeroCC() <= 0) return false;
  // An invoiced order is refused before any right is asked.
  if (v.DatosServicio().idVenta != 0) {
    avisar(TextoFacturadoSinCambioPrecio(), vb::Exclamation);
    return false;
  }
  QString autorizado;
  if (!entorno_->PermisoAutorizado(kPermisoAjustarPrecio, autorizado)) return false;
  Monto monto;
  if (!entorno_->PedirMonto(QStringLiteral("Introduzca el nuevo precio total neto, con impuesto incluido"), monto))
    return false;
  basServicios operaciones(db_, entorno_);
  if (!operaciones.VerificarSello(v)) return false;
  if (v.Agregar() || v.NumeroCC() <= 0) return false;
  bool intentado = false;
  if (!conEscritura(renglones, [&] { return renglones.AjustarMontoServicio(linea, monto); }, intentado))
    return guardadoFallido(v, renglones, intentado);
  // The line's write moved the order's stamp: the window reads it back.
  v.ReAbrir(false);
  avisar(QStringLiteral("Precio ajustado con éxito"), vb::Information);
  return true;
}

bool AccionesOrdenServicio::cambiarServidor(IVentanaServicio& v, clsRenglonServicio& renglones, qint32 linea,
                                            bool completa) {
  basServicios operaciones(db_, entorno_);
  const typeLineaServicio* l = renglones.Linea(linea);
  if (!l || !l->EsServicio()) return false;
  clsRenglonServicio::CambioServidorRenglon cambio;
  if (!entorno_->ElegirServidorServicio(db_, *l, cambio.Posicion, cambio.Nuevo, cambio.Rol)) return false;
  bool intentado = false;
  if (!conEscritura(renglones, [&] { return renglones.AjustarServidorServicioExistente(linea, cambio); },
                    intentado))
    return guardadoFallido(v, renglones, intentado);
  // The change itself was written under the order's stamp; its event
  // follows it without a second check, which the stamp just moved would fail.
  QString texto = completa ? QStringLiteral("Cambio de Servidores renglón: ") + QString::number(linea)
                           : QStringLiteral("Cambio de servidor de ") + cambio.Anterior + QStringLiteral(" a ") +
                                 cambio.Nuevo + u'(' + cambio.Rol + u')';
  operaciones.RegistrarEventoServicio(v, texto, completa ? 1 : 0, true);
  v.ReAbrir(false);
  return true;
}

bool AccionesOrdenServicio::CambiarServidoresRenglon(IVentanaServicio& v, clsRenglonServicio& renglones,
                                                     qint32 linea) {
  if (linea < 1) return false;
  basServicios operaciones(db_, entorno_);
  if (!operaciones.PuedeModificarServicio(v, false)) return false;
  if (v.Agregar() || v.NumeroCC() <= 0 || !v.P().IntercambiarServidores) return false;
  if (!operaciones.VerificarSello(v)) return false;
  return cambiarServidor(v, renglones, linea, true);
}

bool AccionesOrdenServicio::IntercambiarServidorRenglon(IVentanaServicio& v, clsRenglonServicio& renglones,
                                                        qint32 linea) {
  // As every line action of the simplified window: the stamp, then a
  // closed or invoiced order, then the right.
  basServicios operaciones(db_, entorno_);
  if (!operaciones.VerificarSello(v) || !operaciones.PuedeModificarServicio(v, true)) return false;
  if (v.Agregar() || v.NumeroCC() <= 0 || !v.P().IntercambiarServidores) {
    avisar(QStringLiteral("No tiene permiso para intercambiar servidores"), vb::Exclamation);
    return false;
  }
  if (linea < 1) return false;
  return cambiarServidor(v, renglones, linea, false);
}

bool AccionesOrdenServicio::ConfirmarClonServicio(IVentanaServicio& v) {
  if (v.Agregar()) return false;
  QString autorizado;
  if (!entorno_->PermisoSupervisado(kPermisoClonar, false, autorizado)) return false;
  return entorno_->Preguntar(TextoPreguntaClonar(), QStringLiteral("Clonar Servicio"));
}

void AccionesOrdenServicio::PrepararClonServicio(typeDatosServicio& datos) {
  datos.idOrden = 0;
  datos.idVenta = 0;
  datos.Cerrado = false;
  datos.EstaFacturado = false;
  datos.FacturarSimple = false;
  datos.Valido = false;
  datos.SePuedeReAbrir = true;
  // The clone is not the stored row: no stamp to vouch for, and its own
  // number when it is saved.
  datos.Sello.Olvidar();
  datos.Correlativo.clear();
}

bool AccionesOrdenServicio::PedirCondicionesServicio(IVentanaServicio& v, typeDatosServicio& datos) {
  const Monto inicio = datos.PctAbono > Monto() && datos.PctAbono <= Monto(1) ? datos.PctAbono : kAbonoPredeterminado;
  Monto respuesta = inicio * 100;
  if (!entorno_->PedirMonto(QStringLiteral("Favor indique el porcentaje (%) de inicial que el cliente debe abonar"),
                            respuesta))
    return false;
  if (respuesta <= Monto() || respuesta > Monto(100)) respuesta = Monto(100);
  const Monto fraccion = respuesta / 100;

  QString tiempo = datos.TiempoDeEntrega;
  if (!entorno_->PedirDescripcion(QStringLiteral("Favor Introduzca el Tiempo de Entrega:"), tiempo)) return false;
  QString notas = datos.PieDocumento;
  if (!entorno_->PedirDescripcion(QStringLiteral("Notas acerca del servicio:"), notas)) return false;
  tiempo = tiempo.left(kLargoCondicion);
  notas = notas.left(kLargoCondicion);

  const bool cambiaAbono = fraccion != inicio;
  const bool cambianTextos = tiempo.compare(datos.TiempoDeEntrega, Qt::CaseInsensitive) != 0 ||
                             notas.compare(datos.PieDocumento, Qt::CaseInsensitive) != 0;
  const bool guardada = !v.Agregar() && v.NumeroCC() > 0 && datos.idOrden == v.NumeroCC();
  // Asked everything: a new order keeps the answers for its save.
  if (!guardada || (!cambiaAbono && !cambianTextos)) {
    datos.PctAbono = fraccion;
    datos.TiempoDeEntrega = tiempo;
    datos.PieDocumento = notas;
    return true;
  }

  std::vector<std::pair<QString, QVariant>> columnas;
  if (cambiaAbono) columnas.emplace_back(QStringLiteral("PctAbono"), QVariant::fromValue(fraccion));
  if (cambianTextos) {
    columnas.emplace_back(QStringLiteral("TiempoDeEntrega"), textoONulo(tiempo));
    columnas.emplace_back(QStringLiteral("PieDocumento"), textoONulo(notas));
  }
  if (!escribirOrden(v, columnas)) return false;
  datos.PctAbono = fraccion;
  datos.TiempoDeEntrega = tiempo;
  datos.PieDocumento = notas;
  v.ReAbrir(false);
  return true;
}

// The columns of the stored order in one transaction whose first statement
// moves the order's stamp, only while the row holds the window's: another
// station's change meanwhile makes it write nothing, reload and say so.
bool AccionesOrdenServicio::escribirOrden(IVentanaServicio& v, const std::vector<std::pair<QString, QVariant>>& columnas) {
  const typeDatosServicio d = v.DatosServicio();
  bool ok = d.Sello.Capturado() && d.idOrden == v.NumeroCC();
  const qint64 sello = ok ? d.Sello.Sello().toLongLong(&ok) : 0;
  if (!ok) {
    conflicto(v);
    return false;
  }
  QString sql = QStringLiteral("UPDATE OrdenServicios SET ");
  QVariantList valores;
  for (const auto& [columna, valor] : columnas) {
    sql += columna + QStringLiteral(" = ?, ");
    valores << valor;
  }
  sql += QStringLiteral("ModificadoPor = ?, RWVS = RWVS + 1 WHERE idOrden = ? AND RWVS = ?");
  valores << textoONulo(entorno_->UsuarioActual()) << v.NumeroCC() << sello;
  bool cambiada = false;
  QString motivo;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    cambiada = false;
    motivo.clear();
    if (fallar && !fallar()) {
      motivo = QStringLiteral("Falla simulada.");
      return false;
    }
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false})) {
      motivo = QStringLiteral("No se pudo actualizar la orden de servicio: ") + db_.UltimoError().text();
      return false;
    }
    cambiada = n != 1;
    return n == 1;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  if (cambiada) {
    conflicto(v);
    return false;
  }
  avisar(motivo.isEmpty() ? QStringLiteral("No se pudo confirmar la transacción.") : motivo, vb::Exclamation);
  return false;
}
