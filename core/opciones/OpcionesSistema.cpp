#include "opciones/OpcionesSistema.h"

namespace {
std::vector<OpcionesSistema::Definicion> crearTabla() {
  // The denomination defaults are kept character for character, padding
  // included.
  return {
      {0, QStringLiteral("DB"), QStringLiteral("Cadena Conexion"), eCadena, QString(), true},
      {2, QStringLiteral(""), QStringLiteral("Ultimo Usuario"), eCadena, QString(), false},
      {4, QStringLiteral("Opciones Locales"), QStringLiteral("CierreVentana_POS"), eNumerico, 0, false},
      {5, QStringLiteral("Opciones Locales"), QStringLiteral("CierreVentana_IngresoMercancia"), eNumerico, 2, false},
      {6, QStringLiteral("Opciones Locales"), QStringLiteral("Splash"), eNumerico, 1, false},
      {7, QStringLiteral("Ventanas"), QStringLiteral("Habilitar Alpha"), eNumerico, 0, false},
      {8, QStringLiteral("Ventanas"), QStringLiteral("NivelAlpha"), eNumerico, 160, false},
      {10, QStringLiteral("MRU"), QStringLiteral("Ruta Fotos Item"), eCadena, QString(), false},
      {11, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_01"), eCadena, QStringLiteral("1;Uno                   1"), false},
      {12, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_02"), eCadena, QStringLiteral("2;Dos                   2"), false},
      {13, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_03"), eCadena, QStringLiteral("5;Cinco                 5"), false},
      {14, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_04"), eCadena, QStringLiteral("10;Diez                 10"), false},
      {15, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_05"), eCadena, QStringLiteral("20;Veinte               20"), false},
      {16, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_06"), eCadena, QStringLiteral("50;Cincuenta            50"), false},
      {17, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_07"), eCadena, QStringLiteral("100;Cien                100"), false},
      {18, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_08"), eCadena, QStringLiteral("500;Quinientos          500"), false},
      {19, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_09"), eCadena, QStringLiteral("1000;Mil                1000"), false},
      {20, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_10"), eCadena, QStringLiteral("2000;Dos Mil            2000"), false},
      {21, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_11"), eCadena, QStringLiteral("5000;Cinco Mil          5000"), false},
      {22, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_12"), eCadena, QStringLiteral("10000;Diez Mil          10000"), false},
      {23, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_13"), eCadena, QStringLiteral("20000;Veinte Mil        20000"), false},
      {24, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_14"), eCadena, QStringLiteral("50000;Cincuenta Mil     50000"), false},
      {25, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_15"), eCadena, QString(), false},
      {26, QStringLiteral("Opciones Locales"), QStringLiteral("Denominacion_16"), eCadena, QString(), false},
      {27, QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_NumeroPuerto"), eNumerico, -1, false},
      {28, QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS"), eNumerico, 2400, false},
      {29, QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_StringApertura"), eCadena, QStringLiteral("UUUUU"), false},
      {30, QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_Impresora_Seleccionar"), eCadena, QString(), false},
      {31, QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_Impresora_Emulacion"), eNumerico, 1, false},
      {32, QStringLiteral("Opciones Locales"), QStringLiteral("Visor_NumeroPuerto"), eNumerico, -1, false},
      {33, QStringLiteral("Opciones Locales"), QStringLiteral("Visor_BPS"), eNumerico, 9600, false},
      {34, QStringLiteral("Opciones Locales"), QStringLiteral("Visor_TipoComando"), eNumerico, 9600, false},
      {35, QStringLiteral("Opciones Locales"), QStringLiteral("Decimales_Moneda_Extranjera"), eNumerico, 4, false},
      {36, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Cantidad"), eNumerico, 0, false},
      {37, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Fotografia"), eNumerico, 0, false},
      {38, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Seriales"), eNumerico, 0, false},
      {39, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Proveedores"), eNumerico, 0, false},
      {40, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Precio"), eNumerico, 1, false},
      {41, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_Pedir_Barcode"), eNumerico, 0, false},
      {42, QStringLiteral("Opciones Locales"), QStringLiteral("OLlItems_SoloAlAgregar"), eNumerico, 1, false},
      {43, QStringLiteral("Variables"), QStringLiteral("F01"), eNumerico, 0, false},
      {44, QStringLiteral("DB"), QStringLiteral("Catalogo"), eCadena, QString(), true},
      {46, QStringLiteral("Opciones Locales"), QStringLiteral("Iconos en Menu"), eNumerico, 1, false},
      {47, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Incluir Impuesto en Renglones"), eNumerico, 1, false},
      {48, QStringLiteral("Opciones Locales"), QStringLiteral("Deposito Predeterminado"), eCadena, QString(), false},
      {49, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Confirmar Validacion"), eNumerico, 0, false},
      {50, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Confirmar Validacion Efectivo"), eNumerico, 0, false},
      {51, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Confirmar Transaccion Realizada"), eNumerico, 0, false},
      {52, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Confirmar Emitir Factura"), eNumerico, 0, false},
      {53, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Visor Pantalla Monocromatica"), eNumerico, 0, false},
      {54, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Auto Suprimir Decimales"), eNumerico, 0, false},
      {55, QStringLiteral("Opciones Locales"), QStringLiteral("POS: Imprimir Factura Automaticamente"), eNumerico, 1, false},
      {56, QStringLiteral("Opciones Locales"), QStringLiteral("ARPT Render Mode"), eNumerico, 1, false},
      {57, QStringLiteral("Opciones Locales"), QStringLiteral("XP"), eNumerico, 1, false},
      {58, QStringLiteral("Respaldo"), QStringLiteral("Respaldo DB"), eCadena, QString(), false},
      {59, QStringLiteral("Respaldo"), QStringLiteral("Autor Respaldo DB"), eCadena, 1, false},
      {60, QStringLiteral("Respaldo"), QStringLiteral("Nombre Autor Respaldo DB"), eCadena, QString(), false},
      {61, QStringLiteral("Opciones Locales"), QStringLiteral("Colector Puerto"), eNumerico, 0, false},
      {62, QStringLiteral("Opciones Locales"), QStringLiteral("Colector BPS"), eNumerico, 115200, false},
      {63, QStringLiteral("Opciones Locales"), QStringLiteral("Colector Protocolo"), eNumerico, 0, false},
      // A till groups unless the shop chooses otherwise: the same code scanned
      // again adds to its line.
      {64, QStringLiteral("Opciones Locales"), QStringLiteral("Agrupar Nuevos Renglones POS"), eNumerico, 1, false},
      {65, QStringLiteral("Opciones Locales"), QStringLiteral("Agrupar Nuevos Renglones Venta"), eNumerico, 0, false},
      {66, QStringLiteral("Opciones Locales"), QStringLiteral("Agrupar Nuevos Renglones ES"), eNumerico, 0, false},
      {67, QStringLiteral("Opciones Locales"), QStringLiteral("Ordenar Renglones POS"), eNumerico, 0, false},
      {68, QStringLiteral("Opciones Locales"), QStringLiteral("Ordenar Renglones Venta"), eNumerico, 0, false},
      {69, QStringLiteral("Opciones Locales"), QStringLiteral("Ordenar Renglones ES"), eNumerico, 0, false},
      {70, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Habilitada"), eNumerico, 0, false},
      {71, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Tipo"), eNumerico, 1, false},
      {72, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Puerto"), eNumerico, 1, false},
      {73, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF VentasPorOficina"), eNumerico, 1, false},
      {74, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF PuntoDeVenta"), eNumerico, 1, false},
      {75, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF PreguntarVentasPorOficina"), eNumerico, 1, false},
      {76, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF PreguntarPuntoDeVenta"), eNumerico, 0, false},
      {77, QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Compartir"), eNumerico, 0, false},
      {78, QStringLiteral("Impresora Fiscal"), QStringLiteral("Cierre Caja"), eNumerico, 0, false},
      {79, QStringLiteral("Impresora Fiscal"), QStringLiteral("Operacion Caja"), eNumerico, 0, false},
  };
}

QString sinBarraInicial(const QString& s) { return s.startsWith(QLatin1Char('\\')) ? s.mid(1) : s; }
}  // namespace

const std::vector<OpcionesSistema::Definicion>& OpcionesSistema::definiciones() {
  static const std::vector<Definicion> tabla = crearTabla();
  return tabla;
}

const OpcionesSistema::Definicion* OpcionesSistema::secretoEn(const QString& seccion, const QString& nombre) {
  const QString s = sinBarraInicial(seccion);
  for (const Definicion& d : definiciones())
    if (d.enc && d.seccion.compare(s, Qt::CaseInsensitive) == 0 && d.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
      return &d;
  return nullptr;
}
