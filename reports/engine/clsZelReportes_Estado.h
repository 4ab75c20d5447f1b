#pragma once
// The service object's own state, shared by its .cpp files only.
#include <memory>

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

#include "AlcanceCompania.h"
#include "ConfiguracionesPredeterminadas.h"
#include "EstadoReportes.h"
#include "clsZelReportes.h"

class clsDB;
class clsFileLog;
class clsOpcionManager;
class clsSQLSyntaxEngine;
class clsZelVuzazir;
class EtiquetasReportes;
class IAplicacion;
class TablasTemporalesReporte;
class VentanasReportes;

struct clsZelReportes::Impl {
  std::shared_ptr<IConectorModulos> conector;
  IAplicacion* app = nullptr;
  clsDB* db = nullptr;
  clsSQLSyntaxEngine* sintaxis = nullptr;
  clsOpcionManager* opciones = nullptr;
  std::unique_ptr<clsZelVuzazir> zel;
  // The library-wide state: joined, never reset, by every creation.
  std::shared_ptr<EstadoReportes> estado;
  // The object's own table of built-in configurations.
  ConfiguracionesPredeterminadas tabla;
  // The company scope of this object's runs, when its launcher chose one.
  std::optional<AlcanceCompania> alcance;
  std::shared_ptr<TablasTemporalesReporte> temporales;
  QList<QPair<QString, QString>> instanciasTemporales;

  QString rutaArchivoConfiguracion;
  QString nombreProducto;
  bool permisoExportar = false;    // 118
  bool permisoExportarRW = false;  // 284
  bool permisoEmail = false;       // 119
  bool permisoConfig = false;      // 20055
  bool permiso336 = false;
  bool permiso337 = false;

  bool expreso = false;
  QStringList archivosTemporales;
  bool rastreo = false;
  std::unique_ptr<clsFileLog> log;
  QString impresoraForzada, plantillaTextoForzada, plantillaGraficaForzada;
  QString carpetaTemporal;
  bool libroFiscalAgrupado = false;

  ContextoCorridaReporte* corrida = nullptr;
  QString motivo;
  // The last run's builder said the report cannot be made as the data
  // stand.
  bool sinRepetir = false;

  // The windows of the service as installed now (held by the caller for
  // its call); the safe defaults in unattended runs.
  std::shared_ptr<VentanasReportes> Ventanas() const;
};
