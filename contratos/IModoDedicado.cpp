#include "IModoDedicado.h"

#include "clsDB.h"
#include "ServicioVecino.h"

const QString IModoDedicado::kVariableWallPaper = QStringLiteral("DEDWP");

namespace {
// No shell replacement on this installation: only the wallpaper setting,
// which other stations may use, is kept.
class ModoDedicadoNoDisponible : public IModoDedicado {
 public:
  explicit ModoDedicadoNoDisponible(clsDB* db) : db_(db) {}
  bool Activado() const override { return false; }
  bool Toggle() override {
    ServicioVecino::avisarFuncionNoDisponible(QStringLiteral("Modo Dedicado"));
    return false;
  }
  QString ArchivoWallPaper() override {
    qint32 tipo = 0, largo = 0;
    QString texto;
    if (!db_ || !db_->Get_Variable(kVariableWallPaper, tipo, texto, largo)) return {};
    return texto;
  }
  bool EstablecerWallPaper(const QString& ruta) override {
    return db_ && db_->Set_Variable(kVariableWallPaper, 0, ruta, 0);
  }

 private:
  clsDB* db_;
};

IModoDedicado::Fabrica& fabrica() {
  static IModoDedicado::Fabrica f;
  return f;
}
}  // namespace

IModoDedicado::~IModoDedicado() = default;

QString IModoDedicado::CaptionModo() const {
  return Activado() ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
}

QString IModoDedicado::CaptionModoCambiar() const {
  return Activado() ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}

std::unique_ptr<IModoDedicado> IModoDedicado::crear(clsDB* db) {
  if (fabrica()) {
    if (auto m = fabrica()(db)) return m;
  }
  return std::make_unique<ModoDedicadoNoDisponible>(db);
}

void IModoDedicado::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
