#include "registro/NodoRegistro.h"

#include <QJsonValue>

#include <algorithm>

namespace {
constexpr auto kClaves = "claves";
constexpr auto kValores = "valores";
constexpr auto kTipo = "tipo";
constexpr auto kDato = "dato";

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

NodoRegistro* NodoRegistro::hijo(const QString& nombre) {
  for (auto& c : claves_)
    if (igual(c.nombre_, nombre)) return &c;
  return nullptr;
}

const NodoRegistro* NodoRegistro::hijo(const QString& nombre) const {
  for (const auto& c : claves_)
    if (igual(c.nombre_, nombre)) return &c;
  return nullptr;
}

NodoRegistro& NodoRegistro::hijoNuevo(const QString& nombre) {
  auto pos = std::find_if(claves_.begin(), claves_.end(), [&](const NodoRegistro& c) {
    return c.nombre_.compare(nombre, Qt::CaseInsensitive) > 0;
  });
  return *claves_.insert(pos, NodoRegistro(nombre));
}

const NodoRegistro* NodoRegistro::buscar(const QStringList& partes) const {
  const NodoRegistro* n = this;
  for (const QString& p : partes) {
    n = n->hijo(p);
    if (!n) return nullptr;
  }
  return n;
}

NodoRegistro* NodoRegistro::buscar(const QStringList& partes) {
  return const_cast<NodoRegistro*>(static_cast<const NodoRegistro*>(this)->buscar(partes));
}

NodoRegistro& NodoRegistro::crear(const QStringList& partes) {
  NodoRegistro* n = this;
  for (const QString& p : partes) {
    NodoRegistro* h = n->hijo(p);
    n = h ? h : &n->hijoNuevo(p);
  }
  return *n;
}

bool NodoRegistro::quitarClave(const QString& nombre) {
  auto it = std::find_if(claves_.begin(), claves_.end(),
                         [&](const NodoRegistro& c) { return igual(c.nombre_, nombre); });
  if (it == claves_.end()) return false;
  claves_.erase(it);
  return true;
}

const ValorRegistro* NodoRegistro::valor(const QString& nombre) const {
  for (const auto& v : valores_)
    if (igual(v.nombre, nombre)) return &v.valor;
  return nullptr;
}

void NodoRegistro::ponerValor(const QString& nombre, const ValorRegistro& v) {
  for (auto& e : valores_) {
    if (igual(e.nombre, nombre)) {
      e.valor = v;
      return;
    }
  }
  valores_.push_back({nombre, v});
}

bool NodoRegistro::quitarValor(const QString& nombre) {
  auto it = std::find_if(valores_.begin(), valores_.end(), [&](const Valor& v) { return igual(v.nombre, nombre); });
  if (it == valores_.end()) return false;
  valores_.erase(it);
  return true;
}

QJsonObject NodoRegistro::aJson() const {
  QJsonObject o;
  if (!valores_.empty()) {
    // Objects keep their keys sorted; the position of each value is kept so
    // that a value keeps its place in enumerations after a reload.
    QJsonObject vs;
    int orden = 0;
    for (const auto& v : valores_) {
      QJsonObject e;
      e.insert(QLatin1String(kTipo), ValorRegistro::nombreTipo(v.valor.tipo));
      e.insert(QLatin1String(kDato), v.valor.datoJson());
      e.insert(QLatin1String("orden"), orden++);
      vs.insert(v.nombre, e);
    }
    o.insert(QLatin1String(kValores), vs);
  }
  if (!claves_.empty()) {
    QJsonObject cs;
    for (const auto& c : claves_) cs.insert(c.nombre_, c.aJson());
    o.insert(QLatin1String(kClaves), cs);
  }
  return o;
}

bool NodoRegistro::desdeJson(const QJsonObject& o, NodoRegistro& nodo, QString& error) {
  const QJsonValue vs = o.value(QLatin1String(kValores));
  if (!vs.isUndefined()) {
    if (!vs.isObject()) {
      error = QStringLiteral("'valores' of key '%1' is not an object").arg(nodo.nombre_);
      return false;
    }
    struct Leido {
      int orden;
      Valor v;
    };
    std::vector<Leido> leidos;
    const QJsonObject vo = vs.toObject();
    for (auto it = vo.begin(); it != vo.end(); ++it) {
      const QJsonObject e = it.value().toObject();
      qint32 tipo = 0;
      ValorRegistro v;
      if (!it.value().isObject() || !ValorRegistro::tipoDeNombre(e.value(QLatin1String(kTipo)).toString(), tipo) ||
          !ValorRegistro::desdeJson(tipo, e.value(QLatin1String(kDato)), v)) {
        error = QStringLiteral("value '%1' of key '%2' is not valid").arg(it.key(), nodo.nombre_);
        return false;
      }
      leidos.push_back({e.value(QLatin1String("orden")).toInt(static_cast<int>(leidos.size())), {it.key(), v}});
    }
    std::stable_sort(leidos.begin(), leidos.end(), [](const Leido& a, const Leido& b) { return a.orden < b.orden; });
    for (const auto& l : leidos) nodo.ponerValor(l.v.nombre, l.v.valor);
  }
  const QJsonValue cs = o.value(QLatin1String(kClaves));
  if (!cs.isUndefined()) {
    if (!cs.isObject()) {
      error = QStringLiteral("'claves' of key '%1' is not an object").arg(nodo.nombre_);
      return false;
    }
    const QJsonObject co = cs.toObject();
    for (auto it = co.begin(); it != co.end(); ++it) {
      if (!it.value().isObject() || it.key().isEmpty()) {
        error = QStringLiteral("sub-key '%1' of key '%2' is not valid").arg(it.key(), nodo.nombre_);
        return false;
      }
      // A hand-edited file may spell one key in two cases: both become one.
      NodoRegistro* h = nodo.hijo(it.key());
      if (!h) h = &nodo.hijoNuevo(it.key());
      if (!desdeJson(it.value().toObject(), *h, error)) return false;
    }
  }
  return true;
}
