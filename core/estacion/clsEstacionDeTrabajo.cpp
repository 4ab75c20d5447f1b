#include "estacion/clsEstacionDeTrabajo.h"

#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

enum class TipoAjuste { Logico, Entero, Texto };

struct DefinicionAjuste {
  const char* codigo;
  TipoAjuste tipo;
  int defecto;
};

using A = clsEstacionDeTrabajo;
constexpr TipoAjuste L = TipoAjuste::Logico;
constexpr TipoAjuste E = TipoAjuste::Entero;
constexpr TipoAjuste T = TipoAjuste::Texto;

// In the order of clsEstacionDeTrabajo::Ajuste.
constexpr DefinicionAjuste kAjustes[A::kNumeroAjustes] = {
    {"CPSTALLAS", L, 0}, {"CPSBALANZ", L, 0}, {"CPSUNIDADES", L, 0}, {"CPSIMP", L, 0},
    {"CPSSRO", L, 0},    {"CPSSRV", L, 0},    {"CPSZL", L, 0},       {"CPSLIC", L, 0},
    {"CPSLIQ", L, 0},    {"CPSHIST", L, 0},   {"OBCV", L, 0},        {"ITM2DESC", L, 0},
    {"SVRMBS", L, 0},    {"SVRERDV", L, 0},   {"SVRABDV", L, 0},     {"SRVSELO", L, 0},
    {"SRVSVEN", L, 0},   {"SRVAPACT", L, 1},  {"SRVAINS", L, 1},     {"SRVAFIN", L, 1},
    {"PRFIF", L, 0},     {"SVRPOSR", L, 0},   {"SRVNAB", L, 0},      {"POSDOCGAR", L, 0},
    {"SRVACRE", L, 0},   {"SRVGAR", L, 0},    {"SRVOPIN", L, 0},     {"SRVAGEM", L, 0},
    {"SRVFCLIE", E, 0},  {"SVRFSER", E, 0},   {"SRVFFAC", E, 0},     {"RTAMMESA", E, 0},
    {"RPTADTP", E, 36},  {"VPAMODO", E, 0},   {"SRVTAC", E, 0},      {"SRVMASDES", T, 0},
};

QVariant valorPorDefecto(A::Ajuste a) {
  const DefinicionAjuste& d = kAjustes[a];
  switch (d.tipo) {
    case TipoAjuste::Logico:
      return QVariant(d.defecto != 0);
    case TipoAjuste::Entero:
      return QVariant(static_cast<qint32>(d.defecto));
    case TipoAjuste::Texto:
      break;
  }
  return QVariant(QString());
}

const QString kActorPorDefecto = QStringLiteral("Paciente:");
const QString kVariableActor = QStringLiteral("SRVCACTOR");
const QString kVariablePlantilla = QStringLiteral("TMPL_DOCGAR");
const QString kColumnaTouch = QStringLiteral("SoportaTouch");

struct Rotulo {
  const char* consultorio;
  const char* restaurant;
};

enum RotuloVentana {
  rNombre, rIconoNombre, rGrupoNombreSingular, rExplicacion, rMesaSingular, rMesaPlural, rVendedorSingular,
  rVendedorPlural, rUnidadExplicacion, rAmbienteExplicacion, kNumeroRotulos
};

constexpr Rotulo kRotulos[kNumeroRotulos] = {
    {"Punto de ventas consultorio", "Punto de ventas restaurant"},
    {"Ventas Consultorio", "Ventas Restaurant"},
    {"Consultorio Dental", "Restaurant"},
    {"Presenta una ventana de ventas adecuada a un consultorio dental. Permite el manejo de unidades, cuentas, "
     "etc.",
     "Presenta una ventana de ventas adecuada a un restaurant. Permite el manejo de mesas, cuentas, comanderas, "
     "etc."},
    {"Unidad", "Mesa"},
    {"Unidades", "Mesas"},
    {"Especialista", "Mesero"},
    {"Especialistas", "Meseros"},
    {"Permite administrar las unidades o espacios de trabajo (sillas odontológicas, cubiculos, consultorios) "
     "distribuidos en los ambientes la clinica",
     "Permite registrar datos de una o varias mesas que pueden ser parte de cada ambiente de restaurant"},
    {"Permite registrar uno o varios ambientes. Un ambiente es un conjunto de unidades de trabajo. A cada "
     "ambiente se le puede personalizar su menu board de servicios. Ejemplos de ambientes: Area de Ortodoncia, "
     "Area de Cirugia, Area de Radiología",
     "Permite registrar uno o varios ambientes o barras de restaurant. A cada ambiente se le puede personalizar "
     "su menu board"},
};

constexpr qint32 kIconoConsultorio = 26166;
constexpr qint32 kIconoRestaurant = 26120;

}  // namespace

QString clsEstacionDeTrabajo::CodigoAjuste(Ajuste a) { return QString::fromLatin1(kAjustes[a].codigo); }

clsEstacionDeTrabajo::clsEstacionDeTrabajo(clsDB& db, clsZelVuzazir& zel, const QString& nombreEquipo)
    : db_(db), zel_(zel) {
  for (int i = 0; i < kNumeroAjustes; ++i) valores_[i] = valorPorDefecto(static_cast<Ajuste>(i));
  valores_[aModoVentanaVentasArea] = 1;
  conocidos_ = valores_;

  leerIdentificador();
  nombreEquipo_ = nombreEquipo.trimmed().left(kLargoNombreEquipo);
  registrarEstacion();
  RefrescarValoresH(false);
  leerSoportaTouch();
  zel_.Registro_SetValor(QString(), kColumnaTouch, soportaTouch_ ? 1 : 0, eNumerico);
  cargarAjustes();
  leerTextosInmediatos();
}

clsEstacionDeTrabajo::~clsEstacionDeTrabajo() {
  if (rsValores_) rsValores_->Close();
}

void clsEstacionDeTrabajo::leerIdentificador() {
  QVariant v;
  const bool leido = zel_.Registro_GetValor(QStringLiteral("LOCAL"), QStringLiteral("IDWS"), v, eCadena, QString());
  idWS_ = leido ? v.toString() : QString();
  if (idWS_.isEmpty() || !idWS_.startsWith(u'{')) {
    idWS_ = InstanciaDB::NuevoGUID();
    zel_.Registro_SetValor(QStringLiteral("LOCAL"), QStringLiteral("IDWS"), idWS_, eCadena);
  }
}

void clsEstacionDeTrabajo::registrarEstacion() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString id = s.Strg(idWS_, false);
  const QString nombre = s.Strg(nombreEquipo_, false);
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idEstacion FROM EstacionesDeTrabajo WHERE idEstacion = ") + id)) {
    db_.EjecutarSQL(QStringLiteral("UPDATE EstacionesDeTrabajo SET Nombre = ") + nombre +
                    QStringLiteral(" WHERE idEstacion = ") + id);
    return;
  }
  const QString f = s.sFalse();
  const QString sql =
      QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, HV, HE, HS, HT, HA, SoportaTouch) VALUES (") +
      QStringList{id, nombre, f, f, f, f, f, f}.join(s.Sep()) + QStringLiteral(" )");
  // New only when the row is really there now.
  esNuevo_ = db_.EjecutarSQL(sql);
}

void clsEstacionDeTrabajo::RefrescarValoresH(bool Restablecer) {
  if (Restablecer) {
    hv_ = ht_ = he_ = hs_ = ha_ = true;
    SoportaTouch(false);
    return;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString estaEstacion = QStringLiteral(" AND idEstacion = ") + s.Strg(idWS_, false);
  const auto leer = [&](const QString& letra) {
    // While no station is marked for a kind of document, every station may
    // issue it.
    const QString marcadas =
        QStringLiteral("SELECT idEstacion FROM EstacionesDeTrabajo WHERE H") + letra + QStringLiteral(" = ") + s.sTrue();
    if (!db_.HayRegistrosSQL(marcadas)) return true;
    return db_.HayRegistrosSQL(marcadas + estaEstacion);
  };
  hv_ = leer(QStringLiteral("V"));
  ht_ = leer(QStringLiteral("T"));
  he_ = leer(QStringLiteral("E"));
  hs_ = leer(QStringLiteral("S"));
  ha_ = leer(QStringLiteral("A"));
}

void clsEstacionDeTrabajo::leerSoportaTouch() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idEstacion FROM EstacionesDeTrabajo WHERE ") + kColumnaTouch +
                          QStringLiteral(" = ") + s.sTrue() + QStringLiteral(" AND idEstacion = ") +
                          s.Strg(idWS_, false)))
    soportaTouch_ = true;
}

void clsEstacionDeTrabajo::SoportaTouch(bool v) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (db_.EjecutarSQL(QStringLiteral("UPDATE EstacionesDeTrabajo SET ") + kColumnaTouch + QStringLiteral(" = ") +
                      s.Logico(v) + QStringLiteral(" WHERE idEstacion = ") + s.Strg(idWS_, false)))
    soportaTouch_ = v;
}

bool clsEstacionDeTrabajo::leerVariable(Ajuste a, QVariant& valor) {
  if (!rsValoresIntentado_) {
    rsValoresIntentado_ = true;
    auto rs = std::make_unique<clsRecordset>();
    if (db_.AbrirRs(*rs, QStringLiteral("SELECT * FROM Valores"))) rsValores_ = std::move(rs);
  }
  if (!rsValores_ || !rsValores_->EstaAbierto()) return false;
  clsRecordset& rs = *rsValores_;
  rs.MoveFirst();
  if (!rs.Find(QStringLiteral("idVariable"), CodigoAjuste(a)) || rs.Eof()) return false;
  switch (kAjustes[a].tipo) {
    case TipoAjuste::Logico:
      valor = rs.Entero(QStringLiteral("ValorLargo")) == 1;
      break;
    case TipoAjuste::Entero:
      valor = rs.Entero(QStringLiteral("ValorLargo"));
      break;
    case TipoAjuste::Texto:
      valor = rs.Texto(QStringLiteral("ValorTexto"));
      break;
  }
  return true;
}

void clsEstacionDeTrabajo::cargarAjustes() {
  for (int i = 0; i < kNumeroAjustes; ++i) {
    const auto a = static_cast<Ajuste>(i);
    QVariant v = valorPorDefecto(a);
    leerVariable(a, v);
    conocidos_[a] = v;
    valores_[a] = v;
  }
  // Stored values out of their range read as 0; as they then differ from
  // what was read, the next save puts the 0 in their place.
  FichaClienteServ(entero(aFichaClienteServ));
  FichaServicioServ(entero(aFichaServicioServ));
  FichaFacturaServ(entero(aFichaFacturaServ));
  ModoVentanaVentasArea(entero(aModoVentanaVentasArea));
  const qint32 tipoActor = entero(aSrvTipoActorServicio);
  if (tipoActor < 0 || tipoActor > 2) valores_[aSrvTipoActorServicio] = 0;
}

void clsEstacionDeTrabajo::leerTextosInmediatos() {
  actorServicio_ = kActorPorDefecto;
  plantillaDocumentoGarantia_ =
      zel_.RutaArchivoDatos(true) + QStringLiteral("PlantillasImpresion/Word/Documento Garantia.dot");
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  if (db_.Get_Variable(kVariableActor, tipo, texto, largo)) actorServicio_ = texto;
  texto.clear();
  if (db_.Get_Variable(kVariablePlantilla, tipo, texto, largo)) plantillaDocumentoGarantia_ = texto;
}

bool clsEstacionDeTrabajo::GuardarCaps() {
  QList<Ajuste> cambiados;
  for (int i = 0; i < kNumeroAjustes; ++i)
    if (valores_[i] != conocidos_[i]) cambiados << static_cast<Ajuste>(i);
  if (cambiados.isEmpty()) return true;

  if (!db_.vBeginTrans()) return false;
  bool ok = true;
  for (const Ajuste a : cambiados) {
    const QVariant& v = valores_[a];
    switch (kAjustes[a].tipo) {
      case TipoAjuste::Logico:
        ok = db_.Set_Variable(CodigoAjuste(a), 1, QString(), v.toBool() ? 1 : 0);
        break;
      case TipoAjuste::Entero:
        ok = db_.Set_Variable(CodigoAjuste(a), 1, QString(), v.toInt());
        break;
      case TipoAjuste::Texto:
        ok = db_.Set_Variable(CodigoAjuste(a), 1, v.toString(), 0);
        break;
    }
    if (!ok) break;
  }
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  if (!db_.vCommitTrans()) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return false;
  }
  for (const Ajuste a : cambiados) conocidos_[a] = valores_[a];
  return true;
}

void clsEstacionDeTrabajo::AnchoDocumentosTextoPlano(qint32 v) {
  poner(aAnchoDocumentosTextoPlano, v < kAnchoMinimoTextoPlano ? kAnchoMinimoTextoPlano : v);
}

bool clsEstacionDeTrabajo::EsServidorSQLLocal(bool Avisar) { return InstanciaDB::EsServidorBaseDatos(db_, Avisar); }

QString clsEstacionDeTrabajo::ActorServicioSinDosPuntos() const {
  QString r = actorServicio_;
  return r.remove(u':');
}

void clsEstacionDeTrabajo::ActorServicioSinDosPuntos(const QString& v) {
  actorServicio_ = v.isEmpty() ? kActorPorDefecto : v.trimmed() + u':';
  db_.Set_Variable(kVariableActor, 0, actorServicio_, 0);
}

void clsEstacionDeTrabajo::PlantillaDocumentoGarantia(const QString& v) {
  plantillaDocumentoGarantia_ = v;
  db_.Set_Variable(kVariablePlantilla, 0, v, 0);
}

void clsEstacionDeTrabajo::ModoVentanaVentasArea(qint32 v) { poner(aModoVentanaVentasArea, v == 1 ? 1 : 0); }

namespace {
QString rotulo(qint32 modo, RotuloVentana r) {
  return QString::fromUtf8(modo == 1 ? kRotulos[r].consultorio : kRotulos[r].restaurant);
}
}  // namespace

QString clsEstacionDeTrabajo::VentanaVentasAreaNombre() const { return rotulo(ModoVentanaVentasArea(), rNombre); }
QString clsEstacionDeTrabajo::VentanaVentasAreaIconoNombre() const {
  return rotulo(ModoVentanaVentasArea(), rIconoNombre);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaGrupoNombreSingular() const {
  return rotulo(ModoVentanaVentasArea(), rGrupoNombreSingular);
}
qint32 clsEstacionDeTrabajo::VentanaVentasAreaIcono() const {
  return ModoVentanaVentasArea() == 1 ? kIconoConsultorio : kIconoRestaurant;
}
QString clsEstacionDeTrabajo::VentanaVentasAreaExplicacion() const {
  return rotulo(ModoVentanaVentasArea(), rExplicacion);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaMesaNombreSingular() const {
  return rotulo(ModoVentanaVentasArea(), rMesaSingular);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaMesaNombrePlural() const {
  return rotulo(ModoVentanaVentasArea(), rMesaPlural);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaVendedorNombreSingular() const {
  return rotulo(ModoVentanaVentasArea(), rVendedorSingular);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaVendedorNombrePlural() const {
  return rotulo(ModoVentanaVentasArea(), rVendedorPlural);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaUnidadExplicacion() const {
  return rotulo(ModoVentanaVentasArea(), rUnidadExplicacion);
}
QString clsEstacionDeTrabajo::VentanaVentasAreaAmbienteExplicacion() const {
  return rotulo(ModoVentanaVentasArea(), rAmbienteExplicacion);
}
