// A module for the loader's tests, built twice: as ModuloPrueba (released
// after each pass) and as ModuloResidente (asks to stay loaded). What it is
// asked to do and what happens to it go through dynamic properties of the
// plugin's root object, which the tests reach with their own QPluginLoader:
//   controls  "tieneMenu", "tieneBarra", "fallarCreacion", "devolverNulo",
//             "fallarActivar", "fallarMenu", "resultado"
//   record    "bitacora" (QStringList: "crear", "activar", "menu", "barra",
//             "comando <prefijo>/<tag>", "liberar")
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

#include "extensiones/IFabricaModulos.h"
#include "extensiones/IModuloExtension.h"

#ifndef MODULO_NOMBRE
#error MODULO_NOMBRE must name the module
#endif

namespace {

void anotar(QObject* raiz, const QString& que) {
  QStringList b = raiz->property("bitacora").toStringList();
  b << que;
  raiz->setProperty("bitacora", b);
}

bool pedido(QObject* raiz, const char* nombre) { return raiz->property(nombre).toBool(); }

class ModuloDePrueba : public IModuloExtension {
 public:
  explicit ModuloDePrueba(QObject* raiz) : raiz_(raiz) { anotar(raiz_, QStringLiteral("crear")); }
  ~ModuloDePrueba() override { anotar(raiz_, QStringLiteral("liberar")); }

  void Activar() override {
    anotar(raiz_, QStringLiteral("activar"));
    if (pedido(raiz_, "fallarActivar")) throw std::runtime_error("la licencia del módulo venció");
  }
  bool PermanecerCargado() const override { return MODULO_PERMANECE != 0; }
  bool TieneMenu() const override { return pedido(raiz_, "tieneMenu"); }
  void CargarMenu() override {
    anotar(raiz_, QStringLiteral("menu"));
    if (pedido(raiz_, "fallarMenu")) throw std::runtime_error("menú dañado");
  }
  bool TieneToolBar() const override { return pedido(raiz_, "tieneBarra"); }
  void CargarToolBar() override { anotar(raiz_, QStringLiteral("barra")); }
  QVariant ComandoMenu(QString& vPrefijo, QString& vTag) override {
    anotar(raiz_, QStringLiteral("comando %1/%2").arg(vPrefijo, vTag));
    return raiz_->property("resultado");
  }

 private:
  QObject* raiz_;
};

}  // namespace

class FabricaDePrueba : public QObject, public IFabricaModulos {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID IFabricaModulos_iid)
  Q_INTERFACES(IFabricaModulos)

 public:
  IModuloExtension* CrearObjeto(const QString& clase) override {
    if (clase != QStringLiteral(MODULO_NOMBRE ".Modulo")) return nullptr;
    if (pedido(this, "fallarCreacion")) throw std::runtime_error("falta la base de datos del módulo");
    if (pedido(this, "devolverNulo")) return nullptr;
    return new ModuloDePrueba(this);
  }
};

#include "ModuloDePrueba.moc"
