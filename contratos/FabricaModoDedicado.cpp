#include "FabricaModoDedicado.h"

#include "ServicioVecino.h"
#include "clsDB.h"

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
}  // namespace

std::unique_ptr<IModoDedicado> FabricaModoDedicado::Crear(clsDB* db) const {
  if (crear_) {
    if (auto m = crear_(db)) return m;
  }
  return std::make_unique<ModoDedicadoNoDisponible>(db);
}
