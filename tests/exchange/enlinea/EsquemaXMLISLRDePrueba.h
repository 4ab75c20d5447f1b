#pragma once
// A small schema of the declaration's shape for the tests: the root with
// its two attributes and any number of details of seven elements, the
// period six digits and the concept code three.
#include <QByteArray>

inline QByteArray esquemaXMLISLRDePrueba() {
  return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
  <xs:element name="RelacionRetencionesISLR">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="DetalleRetencion" minOccurs="0" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="RifRetenido" type="xs:string"/>
              <xs:element name="NumeroFactura" type="xs:string"/>
              <xs:element name="NumeroControl" type="xs:string"/>
              <xs:element name="FechaOperacion" type="xs:string"/>
              <xs:element name="CodigoConcepto">
                <xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{3}"/></xs:restriction></xs:simpleType>
              </xs:element>
              <xs:element name="MontoOperacion" type="xs:decimal"/>
              <xs:element name="PorcentajeRetencion" type="xs:decimal"/>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
      <xs:attribute name="RifAgente" type="xs:string" use="required"/>
      <xs:attribute name="Periodo" use="required">
        <xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{6}"/></xs:restriction></xs:simpleType>
      </xs:attribute>
    </xs:complexType>
  </xs:element>
</xs:schema>
)");
}
