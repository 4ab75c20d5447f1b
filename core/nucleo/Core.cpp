#include "nucleo/Core.h"

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/CadenaDBExterna.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ModeloPedirLista.h"
#include "numeros/EnteroAncho.h"
#include "texto/TablaCadenas.h"
#include "IIntervalos.h"
#include "ServiciosBancos.h"
#include "ServiciosMonedas.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "ServiciosDialogosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "FabricaIntervalos.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>

#include <cmath>

const QString Core::kModuloPrincipal = QStringLiteral("VELMORA");

namespace {

using entero_ancho::u128;

QString ultimaTransaccion;
QString ultimoRenglon;
qint32 fichaInicio = Core::kSinFichaInicio;
clsDB* dbAplicacion = nullptr;
clsEstacionDeTrabajo* estacionAplicacion = nullptr;

const QString kProducto = QStringLiteral("Velmora");
const QString kPromptCategoriaRenglon = QStringLiteral("Seleccione una categoría para este renglón:");

// The database a procedure works on: the caller's, else the application's.
clsDB* baseDatos(clsDB* db) {
  if (db) return db;
  if (!dbAplicacion) qWarning() << "Core: no hay base de datos de la aplicación";
  return dbAplicacion;
}

bool touchEstacion() { return estacionAplicacion && estacionAplicacion->SoportaTouch(); }

// "DBVERSION" of a database as its long value; 0 when missing.
qint32 versionDB(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  if (!db.Get_Variable(QStringLiteral("DBVERSION"), tipo, texto, largo)) return 0;
  return largo;
}

bool soloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int valorHex(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

bool soloHex(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (valorHex(c) < 0) return false;
  return true;
}

// Decimal digits (at most 28, checked by the caller) as an exact integer.
u128 leerDecimal(QStringView digitos) {
  u128 v = 0;
  for (QChar c : digitos) v = v * 10 + static_cast<u128>(c.unicode() - u'0');
  return v;
}

QString hexDe(u128 v) {
  QString r;
  while (v != 0) {
    r.prepend(QChar(u"0123456789ABCDEF"[static_cast<int>(v & 0xF)]));
    v >>= 4;
  }
  return r;
}

// Hexadecimal digits as an exact integer; the identities' parts are at most
// 8 hex digits, so no overflow.
quint64 leerHex(QStringView hex) {
  quint64 v = 0;
  for (QChar c : hex) v = v * 16 + static_cast<quint64>(valorHex(c));
  return v;
}

QString verdadero(const clsSQLSyntaxEngine& s) { return s.sTrue(); }

}  // namespace

QString Core::RellenarCeros(const QString& valor, int ancho) {
  if (ancho <= 0) return {};
  return (QString(ancho, u'0') + valor).right(ancho);
}

QString Core::ESNDecimalAHexadecimal(const QString& esn) {
  if (!soloDigitos(esn)) return {};
  if (esn.size() != 11) return MEIDDecimalAHexadecimal(esn);
  // A part wider than its hexadecimal field is no identity: cutting its
  // leading digits would give the hexadecimal form of another phone.
  const u128 fabricante = leerDecimal(QStringView(esn).left(3));
  const u128 serie = leerDecimal(QStringView(esn).right(8));
  if (fabricante > 0xFF || serie > 0xFFFFFF) return {};
  return RellenarCeros(hexDe(fabricante), 2) + RellenarCeros(hexDe(serie), 6);
}

QString Core::ESNHexadecimalADecimal(const QString& esn) {
  if (!soloHex(esn)) return {};
  const QString serie = RellenarCeros(QString::number(leerHex(QStringView(esn).right(6))), 8);
  if (esn.size() != 8) return serie;
  return RellenarCeros(QString::number(leerHex(QStringView(esn).left(2))), 3) + serie;
}

QString Core::MEIDDecimalAHexadecimal(const QString& meid) {
  if (meid.size() != 18 || !soloDigitos(meid)) return {};
  // As for an ESN: a manufacturer past 32 bits or a serial past 24 has no
  // hexadecimal form.
  const u128 fabricante = leerDecimal(QStringView(meid).left(10));
  const u128 serie = leerDecimal(QStringView(meid).right(8));
  if (fabricante > 0xFFFFFFFFu || serie > 0xFFFFFF) return {};
  return RellenarCeros(hexDe(fabricante), 8) + RellenarCeros(hexDe(serie), 6);
}

QString Core::MEIDHexadecimalADecimal(const QString& meid) {
  if (!soloHex(meid)) return {};
  const QString serie = RellenarCeros(QString::number(leerHex(QStringView(meid).right(6))), 8);
  if (meid.size() != 14) return serie;
  return RellenarCeros(QString::number(leerHex(QStringView(meid).left(8))), 10) + serie;
}

double Core::HexadecimalADecimal(const QString& hex) {
  double total = 0;
  const auto n = hex.size();
  for (qsizetype k = 0; k < n; ++k) {
    const int d = valorHex(hex.at(n - 1 - k));
    if (d > 0) total += d * std::pow(16.0, static_cast<double>(k));
  }
  return total;
}

QString Core::DecimalAHexadecimal(const QString& decimal) {
  QStringView t = QStringView(decimal).trimmed();
  if (t.startsWith(u'+')) t = t.mid(1);
  // Only the integer part counts.
  const auto punto = t.indexOf(u'.');
  if (punto >= 0) {
    if (!soloDigitos(t.mid(punto + 1).toString()) && punto + 1 != t.size()) return {};
    t = t.left(punto);
  }
  if (!soloDigitos(t.toString()) || t.size() > 28) return {};
  return hexDe(leerDecimal(t));
}

QString Core::DecimalAHexadecimal(quint64 valor) { return hexDe(valor); }

QString Core::NuevoGUID() { return InstanciaDB::NuevoGUID(); }

QString Core::CargarTextoRecurso(int numero, const QString& producto) {
  QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.replace(QStringLiteral("%1"), producto);
}

QString Core::CondicionCategorias(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  QStringList partes;
  const QString v = verdadero(sintaxis);
  if (filtros.ingresoMercancia) partes << QStringLiteral("AplicaIngresoMercancia = ") + v;
  if (filtros.egresoMercancia) partes << QStringLiteral("AplicaEgresoMercancia = ") + v;
  if (filtros.ventasPorOficina) partes << QStringLiteral("AplicaVentasPorOficina = ") + v;
  if (filtros.puntoDeVenta) partes << QStringLiteral("AplicaPuntoDeVenta = ") + v;
  partes << QStringLiteral("Activo = ") + v;
  return partes.join(QStringLiteral(" AND "));
}

QString Core::SQLCategoriasTransaccion(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  return QStringLiteral("SELECT idCategoria as c1, Descripcion as c2 FROM CategoriasTransacciones WHERE ") +
         CondicionCategorias(filtros, sintaxis);
}

QString Core::SQLCategoriasRenglon(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis) {
  return QStringLiteral("SELECT idCategoria as c1, Descripcion as c2 FROM CategoriasRenglones WHERE ") +
         CondicionCategorias(filtros, sintaxis);
}

bool Core::DebePedirCategoriaRenglon(bool departamentoSolicita, bool obligatoria, const QString& categoriaActual) {
  if (obligatoria && categoriaActual.isEmpty()) return true;
  return departamentoSolicita;
}

QString Core::UltimaCategoriaTransaccion() { return ultimaTransaccion; }
void Core::UltimaCategoriaTransaccion(const QString& valor) { ultimaTransaccion = valor; }
QString Core::UltimaCategoriaRenglon() { return ultimoRenglon; }
void Core::UltimaCategoriaRenglon(const QString& valor) { ultimoRenglon = valor; }

bool Core::EsUsuarioDEF(bool avisar, const QString& producto) {
  if (UsuarioActual::nombre().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) return true;
  if (avisar)
    ServicioMensajes::MsgBox(QStringLiteral("Debe iniciar sesión en ") + producto + QStringLiteral(" como usuario DEF"),
                             vb::Exclamation, producto);
  return false;
}

bool Core::EjecucionIndependiente(bool, const QString&) { return true; }

// ------------------------------------------------------------ application

void Core::EstablecerAplicacion(clsDB* db, clsEstacionDeTrabajo* estacion) {
  dbAplicacion = db;
  estacionAplicacion = estacion;
}

clsDB* Core::BaseDatosAplicacion() { return dbAplicacion; }
clsEstacionDeTrabajo* Core::EstacionAplicacion() { return estacionAplicacion; }

// ------------------------------------------------------------ start screen

qint32 Core::FichaDePantalla(const QString& idPantalla) {
  static const struct {
    const char16_t* pantalla;
    qint32 ficha;
  } kPantallas[] = {{u"Punto de Ventas Restaurant", 74},
                    {u"Punto de Ventas Tienda", 18},
                    {u"Ventas por Oficina", 32},
                    {u"Cola de Atención al Cliente", 81},
                    {u"Ventana de Atención Especialista", 90}};
  for (const auto& p : kPantallas)
    if (idPantalla == QStringView(p.pantalla)) return p.ficha;
  return kSinFichaInicio;
}

void Core::PantallaInicioGrupo(clsDB* db) {
  fichaInicio = kSinFichaInicio;
  clsDB* base = baseDatos(db);
  if (!base) return;
  const clsSQLSyntaxEngine& s = base->Sintaxis();
  const QString sql =
      QStringLiteral("SELECT idPantalla FROM GruposPantallas AS G INNER JOIN Usuarios AS U ON "
                     "(G.idGrupo = U.idGrupo AND G.idModulo = ") +
      s.Strg(kModuloPrincipal, false) + QStringLiteral(") WHERE U.idUsuario = ") +
      s.Strg(UsuarioActual::nombre(), false);
  clsRecordset rs;
  if (!base->AbrirRs(rs, sql, {.soloAvance = true})) return;
  if (rs.Eof()) return;
  fichaInicio = FichaDePantalla(rs.Texto(QStringLiteral("idPantalla")));
}

qint32 Core::FichaInicio() { return fichaInicio; }
void Core::FichaInicio(qint32 ficha) { fichaInicio = ficha; }

// ------------------------------------------------------------ prompts

bool Core::PedirElementoLista(const QString& sql, QString& clave, const QString& prompt,
                              const QString& preseleccion, bool eleccionObligatoria, const QString& caption,
                              clsDB* db) {
  clave.clear();
  ModeloPedirLista lista;
  lista.Cache(preseleccion);
  clsDB* base = baseDatos(db);
  if (!base) return false;
  lista.EstablecerTabla(sql, *base);
  // A list that could not be read is no choice: an empty key would read as
  // one the user picked.
  if (lista.ConsultaFallida()) return false;
  if (lista.TieneVariosElementos()) {
    if (!Servicio<IVentanasCore>()->MostrarPedirLista(lista, caption, prompt, !eleccionObligatoria, touchEstacion()))
      return false;
  }
  clave = lista.Respuesta();
  return true;
}

QString Core::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                               QWidget* dueno, bool forzarTouch) {
  return Servicio<IVentanasCore>()->PedirDescripcion(texto, titulo, maximoCaracteres, dueno,
                                                  forzarTouch || touchEstacion());
}

QString Core::PedirLista(QWidget* dueno, bool& seAcepto, const QString& descripcion) {
  seAcepto = false;
  return Servicio<ServiciosDialogosFichas>()->PedirLista(dueno, !descripcion.isEmpty(), seAcepto);
}

Monto Core::ContarDinero(QWidget* dueno) { return Servicio<ServiciosCaja>()->ContarDinero(dueno); }

void Core::MostrarBancosCompania(bool deshabilitarCerrar) {
  Servicio<ServiciosBancos>()->MostrarBancosCompania(deshabilitarCerrar);
}

void Core::MostrarMensaje(const QString& texto, const QString& titulo) {
  if (texto.isEmpty()) return;
  Servicio<IVentanasCore>()->MostrarMensaje(texto, titulo);
}

bool Core::AbrirOpcionesSistema(QWidget* llamador) { return Servicio<IVentanasCore>()->AbrirOpcionesSistema(llamador); }

void Core::BloquearCombo(QComboBox* combo, bool bloquear) {
  if (combo) Servicio<IVentanasCore>()->BloquearCombo(combo, bloquear);
}

std::unique_ptr<IIntervalos> Core::CrearIntervalos() { return Servicio<FabricaIntervalos>()->Crear(); }

// ------------------------------------------------------------ categories

bool Core::SeleccionarCategoriaTransaccion(QString& categoria, const FiltrosCategoria& filtros) {
  clsDB* base = baseDatos(nullptr);
  const clsSQLSyntaxEngine sintaxis = base ? base->Sintaxis() : clsSQLSyntaxEngine();
  QString elegida;
  if (!PedirElementoLista(SQLCategoriasTransaccion(filtros, sintaxis), elegida,
                          TablaCadenas::zelVuzazir().texto(kCadenaCategoriaTransaccion), ultimaTransaccion, false,
                          {}, base))
    return false;
  categoria = elegida;
  if (!elegida.isEmpty()) ultimaTransaccion = elegida;
  return true;
}

bool Core::DepartamentoPideCategoria(const QString& idItem, bool& obligatoria) {
  obligatoria = false;
  clsDB* base = baseDatos(nullptr);
  if (!base) return false;
  const clsSQLSyntaxEngine& s = base->Sintaxis();
  const QString sql =
      QStringLiteral("SELECT SolicitarCategoriaTransaccion, ObligarCategoriaTransaccion FROM Departamentos "
                     "INNER JOIN Items ON Departamentos.idDepartamento = Items.idDepartamento "
                     "WHERE Items.idItem = ") +
      s.Strg(idItem, false);
  clsRecordset rs;
  if (!base->AbrirRs(rs, sql, {.soloAvance = true})) return false;
  if (rs.Eof()) return false;
  const qint32 verdadero = s.BoolOLEDBRs(true);
  obligatoria = rs.Entero(QStringLiteral("ObligarCategoriaTransaccion")) == verdadero;
  return rs.Entero(QStringLiteral("SolicitarCategoriaTransaccion")) == verdadero;
}

bool Core::SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria, const FiltrosCategoria& filtros) {
  bool obligatoria = false;
  const bool solicita = DepartamentoPideCategoria(idItem, obligatoria);
  if (!DebePedirCategoriaRenglon(solicita, obligatoria, categoria)) return false;

  clsDB* base = baseDatos(nullptr);
  const clsSQLSyntaxEngine sintaxis = base ? base->Sintaxis() : clsSQLSyntaxEngine();
  if (!categoria.isEmpty()) ultimoRenglon = categoria;
  QString elegida;
  if (!PedirElementoLista(SQLCategoriasRenglon(filtros, sintaxis), elegida, kPromptCategoriaRenglon, ultimoRenglon,
                          obligatoria, {}, base))
    return false;
  // With no category to offer the line keeps the one it has.
  if (!elegida.isEmpty()) {
    categoria = elegida;
    ultimoRenglon = elegida;
  }
  return true;
}

// ------------------------------------------------------------ session

bool Core::TienePermisoDBExterna(qint32 permiso) {
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  if (!seguridad.VerificarPermiso(kPermisoDBExterna, QString(), QString(), false, true)) return false;
  return seguridad.VerificarPermiso(permiso, QString(), QString(), false, true);
}

bool Core::EsServidorVWEB() { return Servicio<ServiciosNube>()->EsServidorVWeb(); }

void Core::EstamparModificacion(clsRecordset& rs) {
  if (rs.Eof() || rs.Bof()) return;
  const QString porCampo = QStringLiteral("ModificadoPor");
  const QString fechaCampo = QStringLiteral("ModificadoFecha");
  if (rs.ExisteCampo(porCampo)) rs.EstablecerValor(porCampo, UsuarioActual::nombre().toUpper());
  if (!rs.ExisteCampo(fechaCampo)) return;
  // A date the server did not give would date the change wrongly; the old
  // one stays instead.
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (ahora.isValid()) rs.EstablecerValor(fechaCampo, ahora);
}

void Core::RefrescarMonedaCompania() { Servicio<ServiciosMonedas>()->RefrescarMonedaCompania(); }

// ------------------------------------------------------------ external databases

bool Core::AbrirDBExterna(std::unique_ptr<clsDB>& db, std::unique_ptr<clsSQLSyntaxEngine>& sintaxis,
                          const QString& idDBExterna, bool usarActiva, bool noValidarVersion, clsDB* principal) {
  db.reset();
  sintaxis.reset();
  clsDB* local = baseDatos(principal);
  if (!local) return false;
  const qint32 versionLocal = versionDB(*local);

  const clsSQLSyntaxEngine& s = local->Sintaxis();
  const QString sql =
      usarActiva ? QStringLiteral("SELECT idDBExterna, CadenaConexion, Descripcion FROM DBExterna WHERE Act = ") +
                       s.sTrue()
                 : QStringLiteral("SELECT idDBExterna, CadenaConexion, Descripcion FROM DBExterna WHERE idDBExterna = ") +
                       s.Strg(idDBExterna, false);
  clsRecordset rs;
  if (!local->AbrirRs(rs, sql, {.soloAvance = true})) return false;
  if (rs.Eof()) return false;
  const QString cadena = CadenaDBExterna::Abrir(rs.Texto(QStringLiteral("CadenaConexion")));
  if (cadena.isEmpty()) return false;
  // A connection kept from the older program names a driver this one does
  // not have: the user is told to define it again on the card.
  if (!CadenaDBExterna::EsDeEsteSistema(cadena)) {
    ServicioMensajes::MsgBox(CadenaDBExterna::MensajeCadenaAjena(), vb::OKOnly | vb::Exclamation,
                             rs.Texto(QStringLiteral("Descripcion")));
    return false;
  }

  auto externa = std::make_unique<clsDB>();
  externa->CadenaDeConexion(cadena);
  externa->NombreClase(rs.Texto(QStringLiteral("Descripcion")));
  // The active database is found by its flag: its code comes from its row.
  externa->CodigoDBExterna(usarActiva ? rs.Texto(QStringLiteral("idDBExterna")) : idDBExterna);
  if (!externa->AbrirDB(true, true)) return false;
  auto sintaxisExterna = std::make_unique<clsSQLSyntaxEngine>(externa->SintaxisSQL());

  if (!noValidarVersion && !usarActiva) {
    const qint32 versionExterna = versionDB(*externa);
    if (versionExterna != versionLocal) {
      ServicioMensajes::MsgBox(
          QStringLiteral("No se puede conectar a la base de datos remota por diferencia entre versiones:\n\n"
                         "Versión de esta base de datos (local): ") +
              QString::number(versionLocal) + QStringLiteral("\nVersion BD Externa (") + externa->NombreClase() +
              QStringLiteral("): ") + QString::number(versionExterna) + QStringLiteral("\n\nDebe actualizar ") +
              kProducto +
              QStringLiteral(" donde corresponda, de tal manera que las bases de datos sean la misma versión."),
          vb::OKOnly | vb::Exclamation, QStringLiteral("Conflicto de Versiones"));
      return false;
    }
  }
  db = std::move(externa);
  sintaxis = std::move(sintaxisExterna);
  return true;
}

QString Core::DBExternaDeposito(const QString& idDeposito, clsDB* db) {
  clsDB* base = baseDatos(db);
  if (!base) return {};
  const clsSQLSyntaxEngine& s = base->Sintaxis();
  const QString inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  const QString sql = QStringLiteral("SELECT Tipo, idDBExterna FROM Depositos WHERE Inv = ") +
                      s.Strg(inventario, false) + QStringLiteral(" AND idDeposito = ") + s.Strg(idDeposito, false);
  clsRecordset rs;
  if (!base->AbrirRs(rs, sql, {.soloAvance = true})) return {};
  if (rs.Eof() || rs.Entero(QStringLiteral("Tipo")) != 1) return {};
  return rs.Texto(QStringLiteral("idDBExterna"));
}

bool Core::ExportarTablaSimpleADBExterna(const QString& titulo, const QString& tabla, const QStringList& claves,
                                         QWidget* ventana, const QString& idDBExterna) {
  if (ServicioMensajes::MsgBox(QStringLiteral("Seguro que desea ") + titulo +
                                   QStringLiteral("\n\nEsta operación no se podrá deshacer"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, kProducto) != vb::Yes)
    return false;
  const bool exito = Servicio<ServiciosNube>()->ExportarTablaSimple(titulo, tabla, claves, ventana, idDBExterna);
  if (exito)
    ServicioMensajes::MsgBox(QStringLiteral("Operación realizada con éxito"), vb::OKOnly | vb::Information,
                             kProducto);
  return exito;
}
