#include "impresora/FabricaImpresorasFiscales.h"

#include <map>
#include <mutex>

#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaNoDisponible = 62000;

struct Tabla {
  std::mutex mutex;
  std::map<qint32, FabricaImpresorasFiscales::Creador> creadores;
};

Tabla& tabla() {
  static Tabla t;
  return t;
}

}  // namespace

void FabricaImpresorasFiscales::Registrar(qint32 tipo, Creador creador) {
  auto& t = tabla();
  std::lock_guard<std::mutex> l(t.mutex);
  if (creador)
    t.creadores[tipo] = std::move(creador);
  else
    t.creadores.erase(tipo);
}

bool FabricaImpresorasFiscales::Disponible(qint32 tipo) {
  auto& t = tabla();
  std::lock_guard<std::mutex> l(t.mutex);
  return t.creadores.count(tipo) > 0;
}

std::unique_ptr<IImpresoraFiscal> FabricaImpresorasFiscales::Crear(qint32 tipo, QString* error) {
  Creador creador;
  {
    auto& t = tabla();
    std::lock_guard<std::mutex> l(t.mutex);
    auto it = t.creadores.find(tipo);
    if (it != t.creadores.end()) creador = it->second;
  }
  std::unique_ptr<IImpresoraFiscal> driver;
  if (creador) driver = creador();
  if (!driver && error) *error = TextoNoDisponible(tipo);
  return driver;
}

QString FabricaImpresorasFiscales::NombreTipo(qint32 tipo) {
  switch (tipo) {
    case TipoImpresoraFiscal::kEpson: return QStringLiteral("Epson / PnP / Hasar");
    case TipoImpresoraFiscal::kBMC: return QStringLiteral("BMC / The Factory HKA");
    case TipoImpresoraFiscal::kNPF542: return QStringLiteral("NPF542");
    case TipoImpresoraFiscal::kBematech: return QStringLiteral("Bematech");
    case TipoImpresoraFiscal::kVMAX: return QStringLiteral("VMAX");
    case TipoImpresoraFiscal::kFacturaElectronica: return QStringLiteral("CFDI");
    default: return QString::number(tipo);
  }
}

QString FabricaImpresorasFiscales::TextoNoDisponible(qint32 tipo) {
  QString t = TablaCadenas::zelVuzazir().texto(kCadenaNoDisponible);
  if (t.isEmpty()) t = QStringLiteral("El controlador de la impresora fiscal %1 no está disponible en esta instalación.");
  return t.arg(NombreTipo(tipo));
}
