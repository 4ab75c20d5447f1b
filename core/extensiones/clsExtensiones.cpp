#include "extensiones/clsExtensiones.h"

#include <exception>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "errores/ErrorVB.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "extensiones/IModuloExtension.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"

const QString clsExtensiones::kCodigoPrograma = QStringLiteral("VELMORA");

namespace {
constexpr int kErrorAutomatizacion = 440;
constexpr int kCadenaNoSePuedeCargar = 35731;
constexpr int kCadenaNecesario = 35732;
constexpr int kCadenaConsulte = 35733;

QString clave(const QString& codigo) { return codigo.toCaseFolded(); }

// A module's own error reaches the loader's caller as one kind, naming the
// module and the member that raised it.
template <typename F>
auto llamarModulo(const QString& codigo, const char* miembro, F&& f) -> decltype(f()) {
  const QString fuente = QStringLiteral("Extensión ") + codigo;
  try {
    return f();
  } catch (const ErrorVB&) {
    throw;
  } catch (const std::exception& e) {
    throw ErrorVB(kErrorAutomatizacion, fuente,
                  QStringLiteral("%1: %2").arg(QLatin1String(miembro), QString::fromUtf8(e.what())));
  } catch (...) {
    throw ErrorVB(kErrorAutomatizacion, fuente, QLatin1String(miembro));
  }
}
}  // namespace

clsExtensiones::clsExtensiones(clsDB& db, const QString& producto, const QString& carpeta)
    : producto_(producto), cargador_(carpeta) {
  clsRecordset rs;
  const QString sql =
      QStringLiteral("SELECT * FROM Extensiones WHERE Activo=") + db.Sintaxis().sTrue() + QStringLiteral(";");
  // The database layer reports its own failure; the program cannot tell
  // which modules it needs, so it does not start. A module that does not
  // load is another matter: it may be missing on this workstation only, so
  // it is reported and left out, and the rest of the program starts.
  if (!db.AbrirRs(rs, sql)) return;
  while (!rs.Eof()) {
    definiciones_.push_back(
        {rs.Texto(QStringLiteral("idExtension")), rs.Texto(QStringLiteral("NombreObjeto")), false,
         rs.Texto(QStringLiteral("Descripcion"))});
    const QString codigo = definiciones_.back().CodigoObjeto;
    bool listo = false;
    try {
      listo = CargarModulo(codigo, true);
      if (listo) LiberarModulo(codigo, false);
    } catch (const ErrorVB& e) {
      // Only creation is tried here, so an error is the module failing to load.
      LiberarModulo(codigo, true);
      ultimoMotivo_ = e.descripcion();
      listo = false;
    }
    if (!listo) {
      avisarNoCargado(definiciones_.back(), ultimoMotivo_);
      definiciones_.pop_back();
    }
    rs.MoveNext();
  }
  rs.Close();
  hayModulos_ = !definiciones_.empty();
  modulosOK_ = true;
}

clsExtensiones::~clsExtensiones() {
  LiberarModulos();
  cargados_.clear();
  definiciones_.clear();
}

tColeccionObjetos* clsExtensiones::definicion(const QString& codigo) {
  const QString k = clave(codigo);
  for (auto& d : definiciones_)
    if (clave(d.CodigoObjeto) == k) return &d;
  return nullptr;
}

IModuloExtension* clsExtensiones::vivo(const QString& codigo) const {
  const auto it = cargados_.find(clave(codigo));
  return it == cargados_.end() ? nullptr : it->second.get();
}

bool clsExtensiones::CargarModulo(const QString& codigo, bool sinActivar) {
  if (codigo == kCodigoPrograma) return true;
  tColeccionObjetos* d = definicion(codigo);
  if (!d) {
    ultimoMotivo_ = QStringLiteral("no hay un módulo activo con ese código");
    return false;
  }
  if (d->EnColeccion) {
    if (IModuloExtension* m = vivo(codigo)) {
      llamarModulo(codigo, "Activar", [m] { m->Activar(); });
      return true;
    }
    d->EnColeccion = false;
  }
  std::unique_ptr<IModuloExtension> m = cargador_.Crear(d->NombreObjeto, ultimoMotivo_);
  if (!m) return false;
  if (!sinActivar) llamarModulo(codigo, "Activar", [&m] { m->Activar(); });
  cargados_[clave(codigo)] = std::move(m);
  d->EnColeccion = true;
  return true;
}

void clsExtensiones::LiberarModulo(const QString& codigo, bool forzar) {
  tColeccionObjetos* d = definicion(codigo);
  if (!d || !d->EnColeccion) return;
  const auto it = cargados_.find(clave(codigo));
  if (it != cargados_.end()) {
    IModuloExtension* m = it->second.get();
    if (!forzar && llamarModulo(codigo, "PermanecerCargado", [m] { return m->PermanecerCargado(); })) return;
    cargados_.erase(it);
  }
  d->EnColeccion = false;
}

void clsExtensiones::LiberarModulos() {
  for (const auto& d : definiciones_) LiberarModulo(d.CodigoObjeto, true);
}

void clsExtensiones::CargarMenu() { CargarPase(Pase::Menu); }

void clsExtensiones::CargarToolBar() { CargarPase(Pase::ToolBar); }

void clsExtensiones::CargarPase(Pase pase) {
  if (!hayModulos_) return;
  // The codes are taken first: the pass may change the records it visits.
  QStringList codigos;
  for (const auto& d : definiciones_) codigos << d.CodigoObjeto;
  for (const QString& codigo : codigos) {
    if (codigo == kCodigoPrograma) continue;
    if (!CargarModulo(codigo, false)) {
      // It loaded at start-up; a module gone since then adds nothing.
      registrarEvento(QStringLiteral("El módulo %1 no se pudo cargar para %2: %3")
                          .arg(codigo, pase == Pase::Menu ? QStringLiteral("el menú") : QStringLiteral("la barra"),
                               ultimoMotivo_));
      continue;
    }
    IModuloExtension* m = vivo(codigo);
    if (pase == Pase::Menu) {
      if (llamarModulo(codigo, "TieneMenu", [m] { return m->TieneMenu(); }))
        llamarModulo(codigo, "CargarMenu", [m] { m->CargarMenu(); });
    } else {
      if (llamarModulo(codigo, "TieneToolBar", [m] { return m->TieneToolBar(); }))
        llamarModulo(codigo, "CargarToolBar", [m] { m->CargarToolBar(); });
    }
    LiberarModulo(codigo, false);
  }
}

QVariant clsExtensiones::ComandoModulo(const QString& vModulo, const QString& vPrefijo, const QString& vTag,
                                       const QVariant& vControlMask) {
  Q_UNUSED(vControlMask);
  // The program's own commands never come through here.
  if (vModulo == kCodigoPrograma) return {};
  if (!CargarModulo(vModulo, false)) {
    registrarEvento(QStringLiteral("No se puede ejecutar el comando %1 %2 del módulo %3: %4")
                        .arg(vPrefijo, vTag, vModulo, ultimoMotivo_));
    ServicioMensajes::MsgBox(QStringLiteral("No se puede ejecutar el comando del módulo ") + vModulo +
                                 QStringLiteral("\nFavor verifique la correcta instalación del mismo"),
                             vb::OKOnly | vb::Critical, producto_);
    return {};
  }
  IModuloExtension* m = vivo(vModulo);
  QString prefijo = vPrefijo;
  QString tag = vTag;
  return llamarModulo(vModulo, "ComandoMenu", [&] { return m->ComandoMenu(prefijo, tag); });
}

void clsExtensiones::avisarNoCargado(const tColeccionObjetos& d, const QString& motivo) {
  registrarEvento(QStringLiteral("No se puede cargar el módulo %1 (%2, %3): %4")
                      .arg(d.Descripcion, d.CodigoObjeto, d.NombreObjeto, motivo));
  const TablaCadenas& t = TablaCadenas::zelVuzazir();
  ServicioMensajes::MsgBox(t.texto(kCadenaNoSePuedeCargar) + QStringLiteral("\n") + d.Descripcion +
                               QStringLiteral("\n\n") + Core::CargarTextoRecurso(kCadenaNecesario, producto_) +
                               QStringLiteral("\n") + t.texto(kCadenaConsulte),
                           vb::OKOnly | vb::Exclamation, producto_);
}

void clsExtensiones::registrarEvento(const QString& texto) const {
  EventosZel::Eventos_RegistrarMensaje(producto_, LogError, texto);
}
