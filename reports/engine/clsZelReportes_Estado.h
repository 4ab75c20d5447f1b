#pragma once
// The service object's own state, shared by its .cpp files only.
#include <memory>

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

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

// What every live service object of the process shares: created by the
// first object, kept while any object lives, released by the last one. A
// later creation binds to it and changes nothing another object is using.
struct EstadoLibreriaReportes {
  // Created on first request.
  std::unique_ptr<EtiquetasReportes> etiquetas;
  // The configurations by key, until the configuration collection is bound.
  QMap<QString, typeConfiguracionReporte> configuraciones;
  qint32 modoRender = 0;

  static std::shared_ptr<EstadoLibreriaReportes> Vincular();
  // Whether any object holds it now (tests).
  static bool Vivo();
};

struct clsZelReportes::Impl {
  std::shared_ptr<IConectorModulos> conector;
  IAplicacion* app = nullptr;
  clsDB* db = nullptr;
  clsSQLSyntaxEngine* sintaxis = nullptr;
  clsOpcionManager* opciones = nullptr;
  std::unique_ptr<clsZelVuzazir> zel;
  std::shared_ptr<EstadoLibreriaReportes> estado;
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

  // The windows of the service; the safe defaults in unattended runs.
  VentanasReportes& Ventanas() const;
};
