#pragma once
#include <QString>
#include <QtGlobal>

// The output modes of a report.
enum enumPreferenciasOpcionReporte : qint32 {
  eUsarVersionDOS = 0,      // text mode
  eUsarVersionWindows = 1,  // graphic mode
  ePreguntar = 2,           // ask every time
};

// The print configuration of one report: the output modes it supports and
// prefers, the printer and paper of graphic mode, and the template,
// printer, emulation and page of text mode. "Windows" fields are graphic
// mode, "DOS" fields text mode.
struct typeConfiguracionReporte {
  QString Clave;
  QString Modulo;
  QString NombreReporte;
  bool EsSubReporte = false;
  bool EsModificable_Windows = false;
  QString DefaultNombrePlantilla;
  bool Soporta_ModoImpresora_Windows = false;
  bool Soporta_ModoImpresora_DOS = false;
  QString NombreImpresora_Windows;
  QString NombreImpresora_DOS;
  qint32 EmulacionImpresora_DOS = 0;
  QString RutaPlantilla_DOS;
  QString RutaPlantilla_Windows;
  enumPreferenciasOpcionReporte PreferirVersion = eUsarVersionDOS;
  qint32 PaginaDOS_AlturaPagina = 0;
  qint32 PaginaDOS_MargenSuperior = 0;
  qint32 PaginaDOS_MargenInferior = 0;
  qint32 PaginaDOS_MargenIdentar = 0;
  qint32 PaginaDOS_Encabezado = 0;
  qint32 PaginaDOS_PiePagina = 0;
  bool PaginaDOS_HojasSueltas = false;
  bool PaginaDOS_PausaEntrePaginas = false;
  bool PedirImpresora_Windows = false;
  bool PedirImpresora_DOS = false;
  qint32 CalidadImpresion_Windows = 0;
  qint32 IndiceLista = 0;
  qint32 NumeroCopias_DOS = 0;
  qint32 NumeroCopias_Windows = 0;
  bool CopiasIntercaladas_DOS = false;
  bool CopiasIntercaladas_Windows = false;
  qint32 PreferirBandeja_Windows = 0;
  qint32 PreferirTamanoPapel_Windows = 0;
  qint32 PreferirOrientacion_Windows = 0;
};
