#include "listas/ModeloListaPerezosa.h"

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"

ModeloListaPerezosa::ModeloListaPerezosa(clsDB& db, const QString& origen, const QString& clave,
                                         const QString& campoDato, QObject* parent)
    : QAbstractListModel(parent),
      db_(db),
      origen_(origen),
      clave_(clave),
      campoDato_(campoDato),
      consulta_(std::make_unique<ConsultaLista>(db.Sintaxis(), origen, clave, campoDato)) {}

ModeloListaPerezosa::~ModeloListaPerezosa() = default;

bool ModeloListaPerezosa::Cargar() {
  beginResetModel();
  paginas_.clear();
  filas_ = 0;
  cargaOK_ = false;
  if (consulta_->Valida()) {
    clsRecordset rs;
    if (db_.AbrirRs(rs, consulta_->SQLCuenta())) {
      filas_ = std::max(0, rs.Entero(QStringLiteral("Cuenta")));
      cargaOK_ = true;
    }
  }
  endResetModel();
  return cargaOK_;
}

const QVector<ModeloListaPerezosa::Fila>* ModeloListaPerezosa::pagina(int numero) const {
  if (auto it = paginas_.constFind(numero); it != paginas_.constEnd()) return &it.value();
  if (paginas_.size() >= kPaginasEnMemoria) paginas_.clear();
  const int desde = numero * kFilasPorPagina;
  QString sql = consulta_->SQLPagina(desde, kFilasPorPagina);
  int saltar = 0;
  if (sql.isEmpty()) {
    // A dialect that cannot skip rows reads from the top and drops them.
    sql = consulta_->SQLPrimeras(desde + kFilasPorPagina);
    saltar = desde;
  }
  QVector<Fila> filas;
  clsRecordset rs;
  // A page that fails is shown empty rather than with a message for every
  // row the list paints.
  if (db_.AbrirRs(rs, sql, {.avisarError = false})) {
    for (rs.Move(saltar); !rs.Eof(); rs.MoveNext())
      filas.append({rs.Texto(ConsultaLista::kColumnaCodigo),
                    consulta_->TieneDato() ? rs.Valor(ConsultaLista::kColumnaDato) : QVariant()});
  }
  ++paginasLeidas_;
  return &paginas_.insert(numero, filas).value();
}

QString ModeloListaPerezosa::Texto(int fila) const {
  if (fila < 0 || fila >= filas_) return {};
  const QVector<Fila>* p = pagina(fila / kFilasPorPagina);
  const int i = fila % kFilasPorPagina;
  return i < p->size() ? p->at(i).texto : QString();
}

QVariant ModeloListaPerezosa::Dato(int fila) const {
  if (fila < 0 || fila >= filas_) return {};
  const QVector<Fila>* p = pagina(fila / kFilasPorPagina);
  const int i = fila % kFilasPorPagina;
  return i < p->size() ? p->at(i).dato : QVariant();
}

int ModeloListaPerezosa::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

QVariant ModeloListaPerezosa::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0) return {};
  // Only the roles that carry the entry read a page; the combo box asks
  // every row for its icon when it sizes itself.
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Texto(index.row());
    case Qt::UserRole:
      return Dato(index.row());
    default:
      return {};
  }
}

Qt::ItemFlags ModeloListaPerezosa::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool ModeloListaPerezosa::primeraFila(const QString& sql, QString& clave) const {
  if (sql.isEmpty()) return false;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.avisarError = false}) || rs.Eof()) return false;
  clave = rs.Texto(ConsultaLista::kColumnaCodigo);
  return true;
}

int ModeloListaPerezosa::posicionDe(const QString& clave) const {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, consulta_->SQLPosicion(clave), {.avisarError = false}) || rs.Eof()) return -1;
  const int fila = rs.Entero(QStringLiteral("Cuenta"));
  return fila < filas_ ? fila : -1;
}

int ModeloListaPerezosa::Ubicar(const QString& texto, bool distinguirMayusculas) const {
  if (!cargaOK_ || filas_ == 0 || texto.trimmed().isEmpty()) return -1;
  QString clave;
  if (!primeraFila(consulta_->SQLIgual(texto), clave)) return -1;
  if (distinguirMayusculas && clave != texto) return -1;
  return posicionDe(clave);
}

int ModeloListaPerezosa::UbicarDato(const QVariant& dato) const {
  if (!cargaOK_ || filas_ == 0 || !consulta_->TieneDato() || !dato.isValid()) return -1;
  QString clave;
  if (!primeraFila(consulta_->SQLConDato(dato), clave)) return -1;
  return posicionDe(clave);
}

int ModeloListaPerezosa::UbicarPrefijo(const QString& prefijo, int desde, bool envolver) const {
  if (!cargaOK_ || filas_ == 0 || prefijo.isEmpty()) return -1;
  QString clave;
  const QString desdeClave = desde > 0 && desde < filas_ ? Texto(desde) : QString();
  if (primeraFila(consulta_->SQLPrimeraQueEmpieza(prefijo, desdeClave), clave)) return posicionDe(clave);
  if (envolver && !desdeClave.isEmpty() && primeraFila(consulta_->SQLPrimeraQueEmpieza(prefijo), clave))
    return posicionDe(clave);
  return -1;
}

QModelIndexList ModeloListaPerezosa::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                           Qt::MatchFlags flags) const {
  Q_UNUSED(hits);
  QModelIndexList encontrados;
  int fila = -1;
  const int tipo = flags.toInt() & Qt::MatchTypeMask;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const QString texto = value.toString();
    if (tipo == Qt::MatchExactly) {
      // An exact match compares the values themselves, case and all.
      fila = Ubicar(texto, true);
    } else if (tipo == Qt::MatchFixedString) {
      fila = Ubicar(texto, flags.testFlag(Qt::MatchCaseSensitive));
    } else if (tipo == Qt::MatchStartsWith) {
      fila = UbicarPrefijo(texto, start.isValid() ? start.row() : 0, flags.testFlag(Qt::MatchWrap));
      if (fila >= 0 && flags.testFlag(Qt::MatchCaseSensitive) && !Texto(fila).startsWith(texto)) fila = -1;
    }
  } else if (role == Qt::UserRole && (tipo == Qt::MatchExactly || tipo == Qt::MatchFixedString)) {
    fila = UbicarDato(value);
  }
  if (fila >= 0) encontrados << index(fila, 0);
  return encontrados;
}

ModeloListaPerezosa* ModeloListaPerezosa::Clonar(QObject* parent) const {
  auto* copia = new ModeloListaPerezosa(db_, origen_, clave_, campoDato_, parent);
  copia->Cargar();
  return copia;
}
