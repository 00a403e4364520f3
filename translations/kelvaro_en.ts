<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Kelvaro</name>
    <message>
        <source>计算结果</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>体积计算界面 BACK UP</source>
        <translation>Back to volumes</translation>
    </message>
    <message>
        <source>重量计算界面 BACK UP</source>
        <translation>Back to weights</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>1、体积计算</source>
        <translation>1. Volumes</translation>
    </message>
    <message>
        <source>2、重量计算</source>
        <translation>2. Weights</translation>
    </message>
    <message>
        <source>3、管子膨胀量计算</source>
        <translation>3. Pipe thermal expansion</translation>
    </message>
    <message>
        <source>4、流量、速度转换计算</source>
        <translation>4. Flow and velocity</translation>
    </message>
    <message>
        <source>5、万年历计算</source>
        <translation>5. Perpetual calendar</translation>
    </message>
    <message>
        <source>6、拉线挠度计算</source>
        <translation>6. Wire sag</translation>
    </message>
    <message>
        <source>7、货油加热系统计算</source>
        <translation>7. Cargo oil heating</translation>
    </message>
    <message>
        <source>8、节流孔板计算</source>
        <translation>8. Orifice plate</translation>
    </message>
    <message>
        <source>9、绝热计算</source>
        <translation>9. Insulation lagging</translation>
    </message>
    <message>
        <source>10、支管合并管径计算</source>
        <translation>10. Branch pipe header</translation>
    </message>
    <message>
        <source>11、科学计算器</source>
        <translation>11. Scientific calculator</translation>
    </message>
    <message>
        <source>12、版本信息</source>
        <translation>12. About Kelvaro</translation>
    </message>
    <message>
        <source>13、焊接直通套筒选择</source>
        <translation>13. Welded sleeve coupling</translation>
    </message>
    <message>
        <source>圆柱体体积计算</source>
        <translation>Cylinder volume</translation>
    </message>
    <message>
        <source>圆锥体体积计算</source>
        <translation>Cone volume</translation>
    </message>
    <message>
        <source>圆环体积计算</source>
        <translation>Torus volume</translation>
    </message>
    <message>
        <source>圆台体积计算</source>
        <translation>Frustum volume</translation>
    </message>
    <message>
        <source>圆筒体积计算</source>
        <translation>Tube volume</translation>
    </message>
    <message>
        <source>方形体体积计算</source>
        <translation>Box volume</translation>
    </message>
    <message>
        <source>球体体积计算</source>
        <translation>Sphere volume</translation>
    </message>
    <message>
        <source>球冠体积计算</source>
        <translation>Spherical cap volume</translation>
    </message>
    <message>
        <source>   槽钢   重量计算</source>
        <translation>Channel weight</translation>
    </message>
    <message>
        <source> 等边角钢 重量计算</source>
        <translation>Equal angle weight</translation>
    </message>
    <message>
        <source>不等边角钢 重量计算</source>
        <translation>Unequal angle weight</translation>
    </message>
    <message>
        <source>  工字钢  重量计算</source>
        <translation>I-beam weight</translation>
    </message>
    <message>
        <source> 普通钢板 重量计算</source>
        <translation>Plate weight</translation>
    </message>
    <message>
        <source>   腹板   重量计算</source>
        <translation>Web plate weight</translation>
    </message>
    <message>
        <source>直角三角板 重量计算</source>
        <translation>Right-triangle plate weight</translation>
    </message>
    <message>
        <source>  圆柱体  重量计算</source>
        <translation>Round bar weight</translation>
    </message>
    <message>
        <source>  圆 筒  重量计算</source>
        <translation>Tube weight</translation>
    </message>
    <message>
        <source>  圆 台  重量计算</source>
        <translation>Frustum weight</translation>
    </message>
    <message>
        <source>  球 体  重量计算</source>
        <translation>Sphere weight</translation>
    </message>
    <message>
        <source>  球 冠  重量计算</source>
        <translation>Spherical cap weight</translation>
    </message>
    <message>
        <source>  1、管子绝热包扎计算</source>
        <translation>  1. Pipe insulation lagging</translation>
    </message>
    <message>
        <source>  2、舱柜绝热包扎计算</source>
        <translation>  2. Tank insulation lagging</translation>
    </message>
    <message>
        <source>1、用蒸汽加热货油</source>
        <translation>1. Cargo oil heated by steam</translation>
    </message>
    <message>
        <source>  2、用热媒油加热货油</source>
        <translation>2. Cargo oil heated by thermal oil</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>类型1：</source>
        <translation>Type 1:</translation>
    </message>
    <message>
        <source>速度转换成流量(V→Q)</source>
        <translation>Velocity to flow (V→Q)</translation>
    </message>
    <message>
        <source>速度V：</source>
        <translation>Velocity V:</translation>
    </message>
    <message>
        <source>管子外径d：</source>
        <translation>Pipe outside diameter d:</translation>
    </message>
    <message>
        <source>管子壁厚t：</source>
        <translation>Pipe wall thickness t:</translation>
    </message>
    <message>
        <source>流量Q：</source>
        <translation>Flow Q:</translation>
    </message>
    <message>
        <source>类型2：</source>
        <translation>Type 2:</translation>
    </message>
    <message>
        <source>流量转换成速度(Q→V)</source>
        <translation>Flow to velocity (Q→V)</translation>
    </message>
    <message>
        <source>风道边长A：</source>
        <translation>Duct side A:</translation>
    </message>
    <message>
        <source>风道边长B：</source>
        <translation>Duct side B:</translation>
    </message>
    <message>
        <source>流 量 速 度 转 换</source>
        <translation>Flow and velocity</translation>
    </message>
    <message>
        <source>请选择设备：</source>
        <translation>Choose the conduit:</translation>
    </message>
    <message>
        <source>1、风    道</source>
        <translation>1. Duct</translation>
    </message>
    <message>
        <source>2、管    子</source>
        <translation>2. Pipe</translation>
    </message>
    <message>
        <source>切换至&quot;风道&quot;  流量速度转换</source>
        <translation>Switch to duct flow and velocity</translation>
    </message>
    <message>
        <source>切换至&quot;管子&quot;  流量速度转换</source>
        <translation>Switch to pipe flow and velocity</translation>
    </message>
    <message>
        <source>管 子 流 量 速 度 转 换</source>
        <translation>Pipe flow and velocity</translation>
    </message>
    <message>
        <source>风 道 流 量 速 度 转 换</source>
        <translation>Duct flow and velocity</translation>
    </message>
    <message>
        <source>支管合并管径计算</source>
        <translation>Branch pipe header diameter</translation>
    </message>
    <message>
        <source>清  除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>总管理论通径DN：</source>
        <translation>Header theoretical bore:</translation>
    </message>
    <message>
        <source>总管选择通径DN：</source>
        <translation>Header chosen DN:</translation>
    </message>
    <message>
        <source>1、本程序主要用于计算2-10根支管汇总成一根总管时，不改变汇总后管内流体的流通面积（流速）时的总管的通径。</source>
        <translation>1. This form gives the bore of a header that gathers 2 to 10 branch pipes without changing the flow area (velocity) of the fluid.</translation>
    </message>
    <message>
        <source>kis-导热系数</source>
        <translation>kis - thermal conductivity</translation>
    </message>
    <message>
        <source>his-传热系数</source>
        <translation>his - heat transfer coefficient</translation>
    </message>
    <message>
        <source>tp-管内介质温度</source>
        <translation>tp - medium temperature in pipe</translation>
    </message>
    <message>
        <source>tis-包扎后温度</source>
        <translation>tis - lagging surface temperature</translation>
    </message>
    <message>
        <source>ta-环境温度</source>
        <translation>ta - ambient temperature</translation>
    </message>
    <message>
        <source>D0-管子外径</source>
        <translation>D0 - pipe outside diameter</translation>
    </message>
    <message>
        <source>1、公式及参考值参照《船舶设计实用手册》轮机分     册P612-P614，国防工业出版社出版。</source>
        <translation>1. Formulas and reference values from the Practical Ship Design Handbook, marine engineering volume, pp. 612–614 (National Defence Industry Press).</translation>
    </message>
    <message>
        <source>2、程序中所列出的公式为估算公式，因此计算结果     仅供参考。</source>
        <translation>2. The formulas are estimates, so the results are for reference only.</translation>
    </message>
    <message>
        <source>管子绝热包扎计算</source>
        <translation>Pipe insulation lagging</translation>
    </message>
    <message>
        <source>包扎厚度</source>
        <translation>Lagging thickness</translation>
    </message>
    <message>
        <source>包扎厚度t：</source>
        <translation>Lagging thickness t:</translation>
    </message>
    <message>
        <source>清   除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>估算公式：</source>
        <translation>Estimating formula:</translation>
    </message>
    <message>
        <source>α-包扎外表面换热系数</source>
        <translation>α - surface heat transfer coeff.</translation>
    </message>
    <message>
        <source>δ-包扎厚度</source>
        <translation>δ - lagging thickness</translation>
    </message>
    <message>
        <source>t1-舱柜油温</source>
        <translation>t1 - oil temperature in tank</translation>
    </message>
    <message>
        <source>tw-环境温度</source>
        <translation>tw - ambient temperature</translation>
    </message>
    <message>
        <source>舱柜绝热包扎计算</source>
        <translation>Tank insulation lagging</translation>
    </message>
    <message>
        <source>外表面温度</source>
        <translation>Outer surface temperature</translation>
    </message>
    <message>
        <source>外表面温度t：</source>
        <translation>Surface temperature t:</translation>
    </message>
    <message>
        <source>管子内径D：</source>
        <translation>Pipe inside diameter D:</translation>
    </message>
    <message>
        <source>节流孔径d：</source>
        <translation>Orifice diameter d:</translation>
    </message>
    <message>
        <source>流体流量Q：</source>
        <translation>Flow Q:</translation>
    </message>
    <message>
        <source>局部压力损失P：</source>
        <translation>Pressure loss P:</translation>
    </message>
    <message>
        <source>节 流 孔 板 计 算</source>
        <translation>Orifice plate</translation>
    </message>
    <message>
        <source>实验数据：</source>
        <translation>Test data:</translation>
    </message>
    <message>
        <source>节流孔径与管子内径比d/D</source>
        <translation>Orifice to pipe bore ratio d/D</translation>
    </message>
    <message>
        <source>局部损失系数ξ</source>
        <translation>Loss coefficient ξ</translation>
    </message>
    <message>
        <source>已知节流孔径求压力损失P：</source>
        <translation>Pressure loss P from orifice diameter:</translation>
    </message>
    <message>
        <source>已知压力损失求节流孔径d：</source>
        <translation>Orifice diameter d from pressure loss:</translation>
    </message>
    <message>
        <source>此处计算数据仅供参考,以上面计算数据为准</source>
        <translation>For reference only; the results above govern</translation>
    </message>
    <message>
        <source>无缝钢管通径DN15</source>
        <translation>Seamless pipe DN15</translation>
    </message>
    <message>
        <source>无缝钢管外径DW22</source>
        <translation>Seamless pipe OD 22 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN20</source>
        <translation>Seamless pipe DN20</translation>
    </message>
    <message>
        <source>无缝钢管外径DW27</source>
        <translation>Seamless pipe OD 27 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN25</source>
        <translation>Seamless pipe DN25</translation>
    </message>
    <message>
        <source>无缝钢管外径DW34</source>
        <translation>Seamless pipe OD 34 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN32</source>
        <translation>Seamless pipe DN32</translation>
    </message>
    <message>
        <source>无缝钢管外径DW42</source>
        <translation>Seamless pipe OD 42 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN40</source>
        <translation>Seamless pipe DN40</translation>
    </message>
    <message>
        <source>无缝钢管外径DW48</source>
        <translation>Seamless pipe OD 48 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN50</source>
        <translation>Seamless pipe DN50</translation>
    </message>
    <message>
        <source>无缝钢管外径DW60</source>
        <translation>Seamless pipe OD 60 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN65</source>
        <translation>Seamless pipe DN65</translation>
    </message>
    <message>
        <source>无缝钢管外径DW76</source>
        <translation>Seamless pipe OD 76 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN80</source>
        <translation>Seamless pipe DN80</translation>
    </message>
    <message>
        <source>无缝钢管外径DW89</source>
        <translation>Seamless pipe OD 89 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN100</source>
        <translation>Seamless pipe DN100</translation>
    </message>
    <message>
        <source>无缝钢管外径DW114</source>
        <translation>Seamless pipe OD 114 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN125</source>
        <translation>Seamless pipe DN125</translation>
    </message>
    <message>
        <source>无缝钢管外径DW140</source>
        <translation>Seamless pipe OD 140 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN150</source>
        <translation>Seamless pipe DN150</translation>
    </message>
    <message>
        <source>无缝钢管外径DW168</source>
        <translation>Seamless pipe OD 168 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN200</source>
        <translation>Seamless pipe DN200</translation>
    </message>
    <message>
        <source>无缝钢管外径DW219</source>
        <translation>Seamless pipe OD 219 mm</translation>
    </message>
    <message>
        <source>无缝钢管通径DN250</source>
        <translation>Seamless pipe DN250</translation>
    </message>
    <message>
        <source>无缝钢管外径DW273</source>
        <translation>Seamless pipe OD 273 mm</translation>
    </message>
    <message>
        <source>D--外径:</source>
        <translation>D--OD:</translation>
    </message>
    <message>
        <source>T--壁厚:</source>
        <translation>T--wall:</translation>
    </message>
    <message>
        <source>L--长度:</source>
        <translation>L--length:</translation>
    </message>
    <message>
        <source>M--质量:</source>
        <translation>M--mass:</translation>
    </message>
    <message>
        <source>标准号:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>焊接直通套筒选择</source>
        <translation>Welded sleeve coupling</translation>
    </message>
    <message>
        <source>所需直通套筒:</source>
        <translation>Sleeve coupling required:</translation>
    </message>
    <message>
        <source>计算结果数据小数位数</source>
        <translation>Decimal places of the results</translation>
    </message>
    <message>
        <source>重  量</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>L--长度</source>
        <translation>L--length</translation>
    </message>
    <message>
        <source>N--数量</source>
        <translation>N--pieces</translation>
    </message>
    <message>
        <source>单件重量：</source>
        <translation>One piece:</translation>
    </message>
    <message>
        <source>总重量：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>等边角钢重量计算</source>
        <translation>Equal angle weight</translation>
    </message>
    <message>
        <source>热扎等边角钢重量计算</source>
        <translation>Hot-rolled equal angle weight</translation>
    </message>
    <message>
        <source>请选择等边角钢的尺寸</source>
        <translation>Choose the equal angle size</translation>
    </message>
    <message>
        <source>等边角钢尺寸型式：L b×b×d</source>
        <translation>Equal angle size: L b×b×d</translation>
    </message>
    <message>
        <source>请先选择等边角钢的型号  </source>
        <translation>Choose an equal angle size first</translation>
    </message>
    <message>
        <source>根</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB9787-88）</source>
        <translation>1. Theoretical weights and reference values from GB9787-88</translation>
    </message>
    <message>
        <source>2、只需要输入边宽，边厚及长度，点击“计算结果    ”或按回车键及可得出重量</source>
        <translation>2. Choose the leg width and thickness, type the length and press &quot;Calculate&quot; or Enter for the weight.</translation>
    </message>
    <message>
        <source>不等边角钢重量计算</source>
        <translation>Unequal angle weight</translation>
    </message>
    <message>
        <source>热扎不等边角钢重量计算</source>
        <translation>Hot-rolled unequal angle weight</translation>
    </message>
    <message>
        <source>请选择不等边角钢的尺寸</source>
        <translation>Choose the unequal angle size</translation>
    </message>
    <message>
        <source>不等边角钢尺寸型式：L B×b×d</source>
        <translation>Unequal angle size: L B×b×d</translation>
    </message>
    <message>
        <source>请先选择不等边角钢的型号  </source>
        <translation>Choose an unequal angle size first</translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB9788-88）</source>
        <translation>1. Theoretical weights and reference values from GB9788-88</translation>
    </message>
    <message>
        <source>2、只需要输入长边宽度、短边宽度、边厚及长度      点击“计算结果”或按回车键及可得出重量</source>
        <translation>2. Choose the long and short leg widths and the thickness, type the length and press &quot;Calculate&quot; or Enter for the weight.</translation>
    </message>
    <message>
        <source>槽钢重量计算</source>
        <translation>Channel weight</translation>
    </message>
    <message>
        <source>热扎槽钢重量计算</source>
        <translation>Hot-rolled channel weight</translation>
    </message>
    <message>
        <source>请选择槽钢的尺寸</source>
        <translation>Choose the channel size</translation>
    </message>
    <message>
        <source>槽钢尺寸型式：[ H×B×D</source>
        <translation>Channel size: [ H×B×D</translation>
    </message>
    <message>
        <source>请先选择槽钢的型号  </source>
        <translation>Choose a channel size first</translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB707-88）</source>
        <translation>1. Theoretical weights and reference values from GB707-88</translation>
    </message>
    <message>
        <source>2、只需要输入型号，及长度，点击“计算结果”及    可得出重量</source>
        <translation>2. Choose the size, type the length and press &quot;Calculate&quot; for the weight.</translation>
    </message>
    <message>
        <source>工字钢重量计算</source>
        <translation>I-beam weight</translation>
    </message>
    <message>
        <source>热扎工字钢重量计算</source>
        <translation>Hot-rolled I-beam weight</translation>
    </message>
    <message>
        <source>请选择工字钢的尺寸</source>
        <translation>Choose the I-beam size</translation>
    </message>
    <message>
        <source>工字钢尺寸型式：工H×B×D</source>
        <translation>I-beam size: I H×B×D</translation>
    </message>
    <message>
        <source>请先选择工字钢的型号  </source>
        <translation>Choose an I-beam size first</translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB706-88）</source>
        <translation>1. Theoretical weights and reference values from GB706-88</translation>
    </message>
    <message>
        <source>钢的密度为7.85*10**3  kg/m**3</source>
        <translation>Steel density 7.85×10³ kg/m³</translation>
    </message>
    <message>
        <source>体  积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>D--直径</source>
        <translation>D--diameter</translation>
    </message>
    <message>
        <source>H--高度</source>
        <translation>H--height</translation>
    </message>
    <message>
        <source>a--边长</source>
        <translation>a--side</translation>
    </message>
    <message>
        <source>b--边长</source>
        <translation>b--side</translation>
    </message>
    <message>
        <source>块</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>输入的半径R有误  </source>
        <translation>The radius R is wrong</translation>
    </message>
    <message>
        <source>方形体计算</source>
        <translation>Box volume</translation>
    </message>
    <message>
        <source>c--边长</source>
        <translation>c--side</translation>
    </message>
    <message>
        <source>输入的数据有误  </source>
        <translation>The data are wrong</translation>
    </message>
    <message>
        <source>D--外直径</source>
        <translation>D--outer diameter</translation>
    </message>
    <message>
        <source>d--内直径</source>
        <translation>d--inner diameter</translation>
    </message>
    <message>
        <source>R--外半径</source>
        <translation>R--outer radius</translation>
    </message>
    <message>
        <source>r--内半径</source>
        <translation>r--inner radius</translation>
    </message>
    <message>
        <source>输入的直径D有误  </source>
        <translation>The diameter D is wrong</translation>
    </message>
    <message>
        <source>D--大直径</source>
        <translation>D--large diameter</translation>
    </message>
    <message>
        <source>d--小直径</source>
        <translation>d--small diameter</translation>
    </message>
    <message>
        <source>A--下半径</source>
        <translation>A--base radius</translation>
    </message>
    <message>
        <source>输入的下半径A有误  </source>
        <translation>The base radius A is wrong</translation>
    </message>
    <message>
        <source>圆筒重量计算</source>
        <translation>Tube weight</translation>
    </message>
    <message>
        <source>圆台重量计算</source>
        <translation>Frustum weight</translation>
    </message>
    <message>
        <source>球体重量计算</source>
        <translation>Sphere weight</translation>
    </message>
    <message>
        <source>球冠重量计算</source>
        <translation>Spherical cap weight</translation>
    </message>
    <message>
        <source>圆柱体重量计算</source>
        <translation>Round bar weight</translation>
    </message>
    <message>
        <source>未输入直径值D，或输入值有误   </source>
        <translation>The diameter D is missing or wrong</translation>
    </message>
    <message>
        <source>个</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>普通钢板重量计算</source>
        <translation>Plate weight</translation>
    </message>
    <message>
        <source>c--厚度</source>
        <translation>c--thickness</translation>
    </message>
    <message>
        <source>n--数量</source>
        <translation>n--pieces</translation>
    </message>
    <message>
        <source>输入的边长a或b有误   </source>
        <translation>The side a or b is wrong</translation>
    </message>
    <message>
        <source>直角三角板重量计算</source>
        <translation>Right-angled triangular plate weight</translation>
    </message>
    <message>
        <source>t--厚度</source>
        <translation>t--thickness</translation>
    </message>
    <message>
        <source>腹板重量计算</source>
        <translation>Web plate weight</translation>
    </message>
    <message>
        <source>a--上底边</source>
        <translation>a--top edge</translation>
    </message>
    <message>
        <source>b--下底边</source>
        <translation>b--bottom edge</translation>
    </message>
    <message>
        <source>H2--短高</source>
        <translation>H2--short height</translation>
    </message>
    <message>
        <source>H1--长高</source>
        <translation>H1--long height</translation>
    </message>
    <message>
        <source>R1--圆角</source>
        <translation>R1--corner radius</translation>
    </message>
    <message>
        <source>R2--圆角</source>
        <translation>R2--corner radius</translation>
    </message>
    <message>
        <source>上底边a不能大于等于下底边b，请确认数字是否输入正确  </source>
        <translation>The top edge a must be shorter than the bottom edge b; please check the figures</translation>
    </message>
    <message>
        <source>长高H1不能小于等于短高H2，请确认数字是否输入正确  </source>
        <translation>The long height H1 must be greater than the short height H2; please check the figures</translation>
    </message>
    <message>
        <source>输入的边长有误,请重输   </source>
        <translation>A side is wrong; please type it again</translation>
    </message>
    <message>
        <source>科 学 计 算 器</source>
        <translation>Scientific calculator</translation>
    </message>
    <message>
        <source>d--钢丝直径</source>
        <translation>d--wire diameter</translation>
    </message>
    <message>
        <source>x--任意点到端点距离</source>
        <translation>x--point to end distance</translation>
    </message>
    <message>
        <source>L--两端点的距离</source>
        <translation>L--span between ends</translation>
    </message>
    <message>
        <source>G--重锤重量</source>
        <translation>G--weight of the load</translation>
    </message>
    <message>
        <source>未能启动电子表格程序打开计算书。计算书已保存为文件：
%1
请用电子表格程序打开此文件。</source>
        <translation>No spreadsheet application could be started to open the calculation sheet. The sheet has been saved as the file:
%1
Please open this file in a spreadsheet application.</translation>
    </message>
    <message>
        <source>计算书无法写入临时文件夹，导出未完成：
%1</source>
        <translation>The calculation sheet could not be written into the temporary folder; the export is not done:
%1</translation>
    </message>
    <message>
        <source>保留N位小数</source>
        <translation>All digits</translation>
    </message>
    <message>
        <source> 结束并退出  E X I T</source>
        <translation> E X I T</translation>
    </message>
    <message>
        <source>返回主界面 BACK UP</source>
        <translation>Back to main menu</translation>
    </message>
    <message>
        <source>数值超出计算范围，无法得出结果，请检查输入的数据。</source>
        <translation>The values are beyond the range of the calculation: no result. Please check the data.</translation>
    </message>
    <message>
        <source>欢迎使用Kelvaro</source>
        <translation>Welcome to Kelvaro</translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation>Version V%1</translation>
    </message>
    <message>
        <source>结束并退出EXIT</source>
        <translation>E X I T</translation>
    </message>
    <message>
        <source>重量计算</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>说明：请选择要计算的项目，鼠标点击及可进入。</source>
        <translation>Notes: click the calculation you want to open.</translation>
    </message>
    <message>
        <source>返回主界面BACK UP</source>
        <translation>Back to main menu</translation>
    </message>
    <message>
        <source>版体信息</source>
        <translation>About Kelvaro</translation>
    </message>
    <message>
        <source>1、本程序版本号V%1，2005-04-18首次编写，2006-02-07第17次修订；由Kelvaro轮机专业设计组编写。</source>
        <translation>1. Version V%1, first written 2005-04-18, 17th revision 2006-02-07; by the Kelvaro design group.</translation>
    </message>
    <message>
        <source>2、如有不便，请勿用。</source>
        <translation>2. If it does not suit you, please do not use it.</translation>
    </message>
    <message>
        <source>3、希望大家能给我宝贵的建议，让程序更加丰富、界面更友好、操作更简便。
</source>
        <translation>3. Your suggestions are welcome, to make the program richer, friendlier and easier to use.
</translation>
    </message>
    <message>
        <source>程序设计的目的</source>
        <translation>What the program is for</translation>
    </message>
    <message>
        <source>1、本程序是为了更方便轮机专业的部份计算而编写，操作简单、方便、实用，同时也能够提高你的工作效率。</source>
        <translation>1. The program makes some everyday marine engineering calculations easier: simple, handy and practical, and it saves you time.</translation>
    </message>
    <message>
        <source>2、本程序把轮机专业常用的钢板、槽钢、角钢等的重量计算归纳到一起，打破了以往查五金手册才能计算钢材重量的不便。以便</source>
        <translation>2. It gathers the weights of plates, channels, angles and other steel used in marine engineering, with no more looking up in handbooks, so that</translation>
    </message>
    <message>
        <source>轮机专业在设绘基座图时能够快速通过本程序计算出耗材的重量。</source>
        <translation>the weight of the material for a seating drawing is found quickly.</translation>
    </message>
    <message>
        <source>3、本程序提供万年历计算、方便计算日期、天数。</source>
        <translation>3. A perpetual calendar for dates and day counts.</translation>
    </message>
    <message>
        <source>4、本程序提供舱柜加热计算，并可英文导出EXCEL作为理论依据，供船东参考。</source>
        <translation>4. Tank heating calculations, exported to Excel in English as the basis for the owner.</translation>
    </message>
    <message>
        <source>5、本程序提供管子的膨胀量计算，并可英文导出EXCEL作为理论依据，供船东参考，也可中文导出EXCEL作为理论依据。</source>
        <translation>5. Pipe thermal expansion, exported to Excel in English for the owner, or in Chinese.</translation>
    </message>
    <message>
        <source>6、本程序提供流速与流量的相互转换。</source>
        <translation>6. Conversion between flow velocity and flow.</translation>
    </message>
    <message>
        <source>7、本程序提供节流孔板的局部压力计算，同亦能进行节流孔孔径计算。</source>
        <translation>7. The pressure loss across an orifice plate, and the orifice diameter.</translation>
    </message>
    <message>
        <source>8、本程序提供管路及油舱柜的绝热包扎计算。</source>
        <translation>8. Insulation lagging of pipes and oil tanks.</translation>
    </message>
    <message>
        <source>9、本程序提供2-10根支管汇总成一根总管后不改变流通面积(流速)的情况下总管通径的估算。</source>
        <translation>9. The header bore for 2 to 10 branch pipes at an unchanged flow area (velocity).</translation>
    </message>
    <message>
        <source>Kelvaro轮机专业设计组  2005-04-18</source>
        <translation>Kelvaro design group  2005-04-18</translation>
    </message>
    <message>
        <source>绝   热   计   算</source>
        <translation>Insulation lagging</translation>
    </message>
    <message>
        <source>请选择计算类型：</source>
        <translation>Choose the calculation:</translation>
    </message>
    <message>
        <source>用鼠标选择计算类型，点击及可进入相应的计算界面</source>
        <translation>Click a calculation to open its form</translation>
    </message>
    <message>
        <source>货油加热系统计算</source>
        <translation>Cargo oil heating</translation>
    </message>
    <message>
        <source>请选择加热工质：</source>
        <translation>Choose the heating medium:</translation>
    </message>
    <message>
        <source>用鼠标选择加热工质，点击及可进入相应的计算界面</source>
        <translation>Click a heating medium to open its form</translation>
    </message>
    <message>
        <source>1、公式及相关参数参考人民交通出版社《轮机工程手册》下   ，第1253页、第1254页，及中国船舶工业总公司出版的《    船舶设计手机》-轮机分册第265-266页，第328-331页。</source>
        <translation>1. Formulas and parameters from the Marine Engineering Handbook, vol. 2, pp. 1253–1254 (China Communications Press) and the Ship Design Handbook, marine engineering volume, pp. 265–266 and 328–331 (CSSC).</translation>
    </message>
    <message>
        <source>2、计算程序表框中红色的输入值为常用推荐值，根据计算的    实际情况，可以修改。</source>
        <translation>2. Values in red are the usual recommended values; change them to suit the case.</translation>
    </message>
    <message>
        <source>3、如果要导出至EXCEL，必须用英文填写好船名和油舱名。</source>
        <translation>3. To export to Excel, fill in the ship name and tank name in English.</translation>
    </message>
    <message>
        <source>4、程序中允许不填写与计算无关的参数，如：程序中设有4    个邻舱，如果与计算无关的邻舱，其参数可以不填写。</source>
        <translation>4. Data that do not apply may be left empty: of the 4 adjacent tanks, leave out those that do not apply.</translation>
    </message>
    <message>
        <source>计算书单元格 %1（以“%2”开头）的文字超过电子表格一格能容纳的 %3 个字符，计算书未导出。请缩短相应输入框中的文字后再导出。</source>
        <translation>The text of sheet cell %1 (beginning &quot;%2&quot;) is longer than the %3 characters a spreadsheet cell holds; the sheet is not exported. Please shorten the text in its box and export again.</translation>
    </message>
    <message>
        <source>加热时间输入有误  </source>
        <translation>The heating time is wrong</translation>
    </message>
    <message>
        <source>未选择蒸汽压力，请选择  </source>
        <translation>No steam pressure chosen; please choose one</translation>
    </message>
    <message>
        <source>蒸汽凝水温度取值在100℃-150℃之间，否则计算错误</source>
        <translation>The condensate temperature must lie between 100 °C and 150 °C, or the calculation is wrong</translation>
    </message>
    <message>
        <source>热媒油的进出口温度输入有误  </source>
        <translation>The thermal oil inlet or outlet temperature is wrong</translation>
    </message>
    <message>
        <source>请按管子标准，输入管子外径  </source>
        <translation>Please type a standard pipe outside diameter</translation>
    </message>
    <message>
        <source>货油舱舱容输入错误  </source>
        <translation>The cargo tank volume is wrong</translation>
    </message>
    <message>
        <source>请输入货油舱舱容  </source>
        <translation>Please type the cargo tank volume</translation>
    </message>
    <message>
        <source>油的比重ρ</source>
        <translation>Oil density ρ</translation>
    </message>
    <message>
        <source>货油舱舱容V</source>
        <translation>Cargo tank volume V</translation>
    </message>
    <message>
        <source>油的初温t&apos;</source>
        <translation>Oil initial temp. t&apos;</translation>
    </message>
    <message>
        <source>油的终温t&quot;</source>
        <translation>Oil final temp. t&quot;</translation>
    </message>
    <message>
        <source>油的比热C </source>
        <translation>Oil specific heat C</translation>
    </message>
    <message>
        <source> 需查表，原油约为2</source>
        <translation> see tables; crude oil ≈ 2</translation>
    </message>
    <message>
        <source>油加温时间t</source>
        <translation>Heating time t</translation>
    </message>
    <message>
        <source>舷外水温度t1</source>
        <translation>Sea water temp. t1</translation>
    </message>
    <message>
        <source>舷外空气温度t2</source>
        <translation>Outside air temp. t2</translation>
    </message>
    <message>
        <source>NO.1邻舱温度t3</source>
        <translation>Adjacent tank No. 1 temp. t3</translation>
    </message>
    <message>
        <source>NO.2邻舱温度t4</source>
        <translation>Adjacent tank No. 2 temp. t4</translation>
    </message>
    <message>
        <source>NO.3邻舱温度t5</source>
        <translation>Adjacent tank No. 3 temp. t5</translation>
    </message>
    <message>
        <source>NO.4邻舱温度t6</source>
        <translation>Adjacent tank No. 4 temp. t6</translation>
    </message>
    <message>
        <source>油接触水线下舷板面积F1</source>
        <translation>Side shell below WL F1</translation>
    </message>
    <message>
        <source>油接触船底面积F2</source>
        <translation>Bottom shell F2</translation>
    </message>
    <message>
        <source>油接触水线上舷板面积F3</source>
        <translation>Side shell above WL F3</translation>
    </message>
    <message>
        <source>油舱的甲板面积F4</source>
        <translation>Deck F4</translation>
    </message>
    <message>
        <source>油与NO.1邻舱接触面积F5</source>
        <translation>Contact area with adjacent tank No. 1, F5</translation>
    </message>
    <message>
        <source>油与NO.2邻舱接触面积F6</source>
        <translation>Contact area with adjacent tank No. 2, F6</translation>
    </message>
    <message>
        <source>油与NO.3邻舱接触面积F7</source>
        <translation>Contact area with adjacent tank No. 3, F7</translation>
    </message>
    <message>
        <source>油与NO.4邻舱接触面积F8</source>
        <translation>Contact area with adjacent tank No. 4, F8</translation>
    </message>
    <message>
        <source>油与水线下舷板面传热系数k1</source>
        <translation>k1 side shell below WL</translation>
    </message>
    <message>
        <source>油与船底面传热系数k2</source>
        <translation>k2 bottom shell</translation>
    </message>
    <message>
        <source>油与水线上舷板面传热系数k3</source>
        <translation>k3 side shell above WL</translation>
    </message>
    <message>
        <source>油向甲板面传热系数k4</source>
        <translation>k4 deck</translation>
    </message>
    <message>
        <source>油向邻舱壁传热系数k5</source>
        <translation>k5 adjacent bulkheads</translation>
    </message>
    <message>
        <source>饱和水蒸气表，《轮机工程手册》</source>
        <translation>Saturated steam table, Marine Engineering Handbook</translation>
    </message>
    <message>
        <source>说明：1、公式及相关参数参考《轮机工程手册》及《船舶设计实用手册》轮机分册。
&#x3000;&#x3000;&#x3000;2、红色的输入值为常用推荐值，可根据实际情况修改。
&#x3000;&#x3000;&#x3000;3、与计算无关的邻舱，其温度和面积可以不填写。
&#x3000;&#x3000;&#x3000;4、导出EXCEL前，必须用英文填写船名和油舱名。</source>
        <translation>Notes:
1. Formulas and parameters from the Marine Engineering Handbook and the Practical Ship Design Handbook, marine engineering volume.
2. Values in red are the usual recommended values; change them to suit the case.
3. Adjacent tanks that do not apply may be left empty.
4. Before exporting to Excel, fill in the ship name and tank name in English.</translation>
    </message>
    <message>
        <source>加温盘管外径d</source>
        <translation>Coil outside diameter d</translation>
    </message>
    <message>
        <source>加温盘管内径di</source>
        <translation>Coil inside diameter di</translation>
    </message>
    <message>
        <source>并联管程数Z</source>
        <translation>Parallel coil passes Z</translation>
    </message>
    <message>
        <source>加热盘传热系数k</source>
        <translation>Coil heat transfer coeff. k</translation>
    </message>
    <message>
        <source>对钢管:k=100-120,铝黄铜管:k=200-220</source>
        <translation>Steel pipe: k=100–120; aluminium brass: k=200–220</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>油实际吸收热量Q1</source>
        <translation>Heat taken up by oil Q1</translation>
    </message>
    <message>
        <source>油散失的热量Q2</source>
        <translation>Heat lost by oil Q2</translation>
    </message>
    <message>
        <source>加热所需总热量Q</source>
        <translation>Total heat required Q</translation>
    </message>
    <message>
        <source>加温管面积F</source>
        <translation>Coil heating surface F</translation>
    </message>
    <message>
        <source>加热管长度L</source>
        <translation>Coil length L</translation>
    </message>
    <message>
        <source>每联的管长l</source>
        <translation>Length of one pass l</translation>
    </message>
    <message>
        <source>加热面积比R</source>
        <translation>Heating surface ratio R</translation>
    </message>
    <message>
        <source>导出必填内容（英文）：</source>
        <translation>Needed for the export (in English):</translation>
    </message>
    <message>
        <source>SHIP NAME：</source>
        <translation>Ship name:</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>货油加热系统计算蒸汽</source>
        <translation>Cargo oil heating (steam)</translation>
    </message>
    <message>
        <source>货油加热系统计算热油</source>
        <translation>Cargo oil heating (thermal oil)</translation>
    </message>
    <message>
        <source>货油加热系统计算（热油）</source>
        <translation>Cargo oil heating (thermal oil)</translation>
    </message>
    <message>
        <source>货油加热系统计算(热油)</source>
        <translation>Cargo oil heating (thermal oil)</translation>
    </message>
    <message>
        <source>所需热媒油流量Qt</source>
        <translation>Thermal oil flow needed Qt</translation>
    </message>
    <message>
        <source>已知数据：</source>
        <translation>Known data:</translation>
    </message>
    <message>
        <source>热油进口温度t&apos;s</source>
        <translation>Thermal oil inlet temp. t&apos;s</translation>
    </message>
    <message>
        <source>热油出口温度t&quot;s</source>
        <translation>Thermal oil outlet temp. t&quot;s</translation>
    </message>
    <message>
        <source>热媒油的比热CT</source>
        <translation>Thermal oil specific heat CT</translation>
    </message>
    <message>
        <source>选择加热蒸汽压力</source>
        <translation>Steam pressure</translation>
    </message>
    <message>
        <source>货油加热系统计算（蒸汽）</source>
        <translation>Cargo oil heating (steam)</translation>
    </message>
    <message>
        <source>货油加热系统计算(蒸汽)</source>
        <translation>Cargo oil heating (steam)</translation>
    </message>
    <message>
        <source>加热蒸汽耗量G</source>
        <translation>Steam consumption G</translation>
    </message>
    <message>
        <source>蒸汽及盘管参数：</source>
        <translation>Steam and coil data:</translation>
    </message>
    <message>
        <source>加热工质-蒸汽</source>
        <translation>Heating medium: steam</translation>
    </message>
    <message>
        <source>蒸汽凝水温度t&quot;s</source>
        <translation>Condensate temp. t&quot;s</translation>
    </message>
    <message>
        <source>1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页                             2、管子的最低温度可用技术规格书中规定的航区最低温度。                                          3、“船名+管子名称”可以不填，如果要导出EXCEL，  那就必须填写“船名+管子名”                     4、“船名+管子名称”的填写方法如“1100TUE-9排气管”，“40000CDWT-1/2排气管”等。             5、要用英文导出管子名必须用英文填写如“1100TUE -9 VENT-PIPE”，“40000CDWT-1/2 VENT-PIPE”</source>
        <translation>1. Formula from the Practical Ship Design Handbook, marine engineering volume, p. 631 (National Defence Industry Press).  2. The lowest pipe temperature may be the lowest temperature of the service area given in the ship&apos;s technical documents.  3. &quot;Ship + pipe name&quot; may be left empty, but it must be filled in to export to Excel.  4. Write &quot;ship + pipe name&quot; as, for instance, &quot;1100TUE-9 exhaust pipe&quot; or &quot;40000CDWT-1/2 exhaust pipe&quot;.  5. For the English export write the pipe name in English, as in &quot;1100TUE -9 VENT-PIPE&quot; or &quot;40000CDWT-1/2 VENT-PIPE&quot;.</translation>
    </message>
    <message>
        <source>管子膨胀量计算</source>
        <translation>Pipe thermal expansion</translation>
    </message>
    <message>
        <source>t2--管子的最高温度</source>
        <translation>t2--highest pipe temperature</translation>
    </message>
    <message>
        <source>t1--管子的最低温度</source>
        <translation>t1--lowest pipe temperature</translation>
    </message>
    <message>
        <source>L--管子的计算长度</source>
        <translation>L--pipe length</translation>
    </message>
    <message>
        <source> 船名+管子名称</source>
        <translation> Ship + pipe name</translation>
    </message>
    <message>
        <source>△t--温差</source>
        <translation>Δt--temperature difference</translation>
    </message>
    <message>
        <source>               △L--膨胀量</source>
        <translation>               ΔL--expansion</translation>
    </message>
    <message>
        <source>膨胀量值小数位数</source>
        <translation>Decimal places of the expansion</translation>
    </message>
    <message>
        <source>中文导出EXCEL</source>
        <translation>Excel sheet in Chinese</translation>
    </message>
    <message>
        <source>清 除 计 算 数 据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>输入值有错误 </source>
        <translation>A value is wrong</translation>
    </message>
    <message>
        <source>输入值(管子厚度)有错误  </source>
        <translation>The pipe wall thickness is wrong</translation>
    </message>
    <message>
        <source>请选择支管的数量</source>
        <translation>Choose the number of branches</translation>
    </message>
    <message>
        <source>总管通径大于400，不推荐此合并方式   </source>
        <translation>The header bore is above DN400: this header is not recommended</translation>
    </message>
    <message>
        <source>%1根支管汇总一根总管</source>
        <translation>%1 branches into one header</translation>
    </message>
    <message>
        <source>支管%1通径DN%1：</source>
        <translation>Branch %1 bore DN%1:</translation>
    </message>
    <message>
        <source>环境温度请选择0~45度内   </source>
        <translation>The ambient temperature must lie between 0 and 45 °C</translation>
    </message>
    <message>
        <source>环境温度不能与包扎后的温度为同一值   </source>
        <translation>The ambient temperature cannot equal the lagging surface temperature</translation>
    </message>
    <message>
        <source>输入的传热系数数据有误   </source>
        <translation>The heat transfer coefficient is wrong</translation>
    </message>
    <message>
        <source>输入的管子外径数据有误   </source>
        <translation>The pipe outside diameter is wrong</translation>
    </message>
    <message>
        <source>按输入的数据求不出包扎厚度，请检查输入的数据   </source>
        <translation>No lagging thickness can be found for these data; please check them</translation>
    </message>
    <message>
        <source>输入的包扎厚度数据有误   </source>
        <translation>The lagging thickness is wrong</translation>
    </message>
    <message>
        <source>输入的换热系数数据有误   </source>
        <translation>The surface heat transfer coefficient is wrong</translation>
    </message>
    <message>
        <source>包扎层外径，m；</source>
        <translation>lagging outside diameter, m;</translation>
    </message>
    <message>
        <source>管子外径，m；</source>
        <translation>pipe outside diameter, m;</translation>
    </message>
    <message>
        <source>绝热材料导热系数，W/mK，通常取0.074～0.082；</source>
        <translation>insulation conductivity, W/(m·K), 0.074–0.082;</translation>
    </message>
    <message>
        <source>外表面传热系数，W/m²K，通常取5～60；</source>
        <translation>surface heat transfer coeff., W/(m²·K), 5–60;</translation>
    </message>
    <message>
        <source>管内介质温度，℃；</source>
        <translation>medium temperature, °C;</translation>
    </message>
    <message>
        <source>包扎后外表面温度，℃，通常不大于50℃；</source>
        <translation>lagging surface temp., °C, usually ≤ 50 °C;</translation>
    </message>
    <message>
        <source>环境温度，℃。</source>
        <translation>ambient temperature, °C.</translation>
    </message>
    <message>
        <source>式中：</source>
        <translation>where: </translation>
    </message>
    <message>
        <source>舱壁</source>
        <translation>BHD</translation>
    </message>
    <message>
        <source>岩棉毡</source>
        <translation>rock wool</translation>
    </message>
    <message>
        <source>镀锌铁皮</source>
        <translation>galvanised sheet</translation>
    </message>
    <message>
        <source>空气层</source>
        <translation>air gap</translation>
    </message>
    <message>
        <source>1、包扎材料：岩棉毡，钢隔条 50×25×3，</source>
        <translation>1. Lagging: rock wool, steel spacers 50×25×3,</translation>
    </message>
    <message>
        <source>外包镀锌铁皮。</source>
        <translation>galvanised sheet cover.</translation>
    </message>
    <message>
        <source>1、</source>
        <translation>1. </translation>
    </message>
    <message>
        <source>2、计算目的：求包扎后的外表面温度。</source>
        <translation>2. Aim: the outer surface temperature.</translation>
    </message>
    <message>
        <source>3、计算公式：</source>
        <translation>3. Formulas:</translation>
    </message>
    <message>
        <source>4、假定条件：</source>
        <translation>4. Assumptions:</translation>
    </message>
    <message>
        <source>4、</source>
        <translation>4. </translation>
    </message>
    <message>
        <source>α取3～15 W/(m²·℃)，</source>
        <translation>α = 3–15 W/(m²·K),</translation>
    </message>
    <message>
        <source>通风条件越好取值越大；</source>
        <translation>more for better airing;</translation>
    </message>
    <message>
        <source>空气层按 Nu = 1.3～1.5 计算；</source>
        <translation>air gap with Nu = 1.3–1.5;</translation>
    </message>
    <message>
        <source>钢隔条的导热忽略不计。</source>
        <translation>spacers not counted.</translation>
    </message>
    <message>
        <source>输入的节流孔径不符合本程序的要求   </source>
        <translation>The orifice diameter does not suit this calculation</translation>
    </message>
    <message>
        <source>输入的已知数据有误  </source>
        <translation>The known data are wrong</translation>
    </message>
    <message>
        <source>实验数据中节流孔径与管子内径比d/D有相同的数值，无法拟合公式，请检查实验数据。</source>
        <translation>The test data repeat a ratio d/D: no formula can be fitted. Please check the test data.</translation>
    </message>
    <message>
        <source>实验数据中局部损失系数ξ有相同的数值，无法拟合公式，请检查实验数据。</source>
        <translation>The test data repeat a loss coefficient ξ: no formula can be fitted. Please check the test data.</translation>
    </message>
    <message>
        <source>实验数据无法拟合公式，请检查实验数据。</source>
        <translation>No formula can be fitted to the test data. Please check the test data.</translation>
    </message>
    <message>
        <source>流体流量Q为0时无法求出节流孔径，请检查输入的数据。</source>
        <translation>With a flow Q of 0 there is no orifice diameter. Please check the data.</translation>
    </message>
    <message>
        <source>啮合公式为：%1</source>
        <translation>Fitted formula: %1</translation>
    </message>
    <message>
        <source>节流孔板计算</source>
        <translation>Orifice plate</translation>
    </message>
    <message>
        <source>流量速度转换</source>
        <translation>Flow and velocity</translation>
    </message>
    <message>
        <source>请选择无缝钢管通径DN</source>
        <translation>Choose the seamless pipe DN</translation>
    </message>
    <message>
        <source>请选择无缝钢管外径DW</source>
        <translation>Choose the seamless pipe OD</translation>
    </message>
    <message>
        <source>保留1位小数</source>
        <translation>1 decimal place</translation>
    </message>
    <message>
        <source>保留2位小数</source>
        <translation>2 decimal places</translation>
    </message>
    <message>
        <source>保留3位小数</source>
        <translation>3 decimal places</translation>
    </message>
    <message>
        <source>半径 R</source>
        <translation>radius R</translation>
    </message>
    <message>
        <source>高度 H</source>
        <translation>height H</translation>
    </message>
    <message>
        <source>边长 a</source>
        <translation>side a</translation>
    </message>
    <message>
        <source>边长 b</source>
        <translation>side b</translation>
    </message>
    <message>
        <source>边长 c</source>
        <translation>side c</translation>
    </message>
    <message>
        <source>外半径 R</source>
        <translation>outer radius R</translation>
    </message>
    <message>
        <source>内半径 r</source>
        <translation>inner radius r</translation>
    </message>
    <message>
        <source>直径 D</source>
        <translation>diameter D</translation>
    </message>
    <message>
        <source>小半径 r</source>
        <translation>small radius r</translation>
    </message>
    <message>
        <source>大半径 R</source>
        <translation>large radius R</translation>
    </message>
    <message>
        <source>下半径 A</source>
        <translation>base radius A</translation>
    </message>
    <message>
        <source>厚度 c</source>
        <translation>thickness c</translation>
    </message>
    <message>
        <source>直角边 a</source>
        <translation>leg a</translation>
    </message>
    <message>
        <source>直角边 b</source>
        <translation>leg b</translation>
    </message>
    <message>
        <source>厚度 t</source>
        <translation>thickness t</translation>
    </message>
    <message>
        <source>上底边 a</source>
        <translation>top edge a</translation>
    </message>
    <message>
        <source>下底边 b</source>
        <translation>bottom edge b</translation>
    </message>
    <message>
        <source>长高 H1</source>
        <translation>long height H1</translation>
    </message>
    <message>
        <source>短高 H2</source>
        <translation>short height H2</translation>
    </message>
    <message>
        <source>长度 L</source>
        <translation>length L</translation>
    </message>
    <message>
        <source>边厚 d</source>
        <translation>thickness d</translation>
    </message>
    <message>
        <source>腿宽 B</source>
        <translation>flange B</translation>
    </message>
    <message>
        <source>腰厚 D</source>
        <translation>web D</translation>
    </message>
    <message>
        <source>边宽 b</source>
        <translation>leg b</translation>
    </message>
    <message>
        <source>长边宽 B</source>
        <translation>long leg B</translation>
    </message>
    <message>
        <source>短边宽 b</source>
        <translation>short leg b</translation>
    </message>
    <message>
        <source>不能计算  </source>
        <translation>Cannot calculate</translation>
    </message>
    <message>
        <source>推算的日期超出计算范围（0001-01-01至9999-12-31），无法得出结果，请检查输入的天数。</source>
        <translation>The date falls outside 0001-01-01 to 9999-12-31: no result. Please check the number of days.</translation>
    </message>
    <message>
        <source>现在：%1</source>
        <translation>Now: %1</translation>
    </message>
    <message>
        <source>1、type1中是已知某一天日期，计算其之前或之后     X天时的日期。</source>
        <translation>1. Type 1 gives the date X days before or after a known date.</translation>
    </message>
    <message>
        <source>2、type1中操作简单，先选择日期或输入日期，然     后输入天数，点击“向后”按钮及可算出之后的    日期，点击“向前”及可得出之前的日期。</source>
        <translation>2. In type 1 choose or type a date, type the number of days, then click &quot;Later&quot; for the date after or &quot;Earlier&quot; for the date before.</translation>
    </message>
    <message>
        <source>3、type2中是已知某两个日期，计算其之间相差的     天数。</source>
        <translation>3. Type 2 gives the number of days between two known dates.</translation>
    </message>
    <message>
        <source>4、type2中操作简单，选择或输入两个日期，然后     单击“计算结果”按钮及可得两日期相差的天数。</source>
        <translation>4. In type 2 choose or type two dates, then click &quot;Calculate&quot; for the days between them.</translation>
    </message>
    <message>
        <source>万 年 历 计 算</source>
        <translation>Perpetual calendar</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>向 后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>天</source>
        <translation>days</translation>
    </message>
    <message>
        <source>向 前</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>结果日期：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>第一日期：</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>第二日期：</source>
        <translation>Second date:</translation>
    </message>
    <message>
        <source>相差日期：</source>
        <translation>Days apart:</translation>
    </message>
    <message>
        <source>挠度计算</source>
        <translation>Wire sag</translation>
    </message>
    <message>
        <source>拉线挠度计算</source>
        <translation>Wire sag</translation>
    </message>
    <message>
        <source>拉 线 挠 度 计 算</source>
        <translation>Wire sag</translation>
    </message>
    <message>
        <source>挠度值</source>
        <translation>Sag</translation>
    </message>
    <message>
        <source>钢丝的密度为7.85*10**3  kg/m**3</source>
        <translation>Steel wire density 7.85×10³ kg/m³</translation>
    </message>
    <message>
        <source>未输入重锤的重量，请输入重锤的重量,且重锤的重量必须大于零  </source>
        <translation>No load weight: please type the weight of the load, greater than zero</translation>
    </message>
    <message>
        <source>重锤 G</source>
        <translation>load G</translation>
    </message>
    <message>
        <source>挠度 f</source>
        <translation>sag f</translation>
    </message>
    <message>
        <source>科学计算器</source>
        <translation>Scientific calculator</translation>
    </message>
    <message>
        <source>万年历计算</source>
        <translation>Perpetual calendar</translation>
    </message>
    <message>
        <source>工100x68x4.5</source>
        <translation>I100x68x4.5</translation>
    </message>
    <message>
        <source>工120x74x5.0</source>
        <translation>I120x74x5.0</translation>
    </message>
    <message>
        <source>工126x74x5</source>
        <translation>I126x74x5</translation>
    </message>
    <message>
        <source>工140x80x5.5</source>
        <translation>I140x80x5.5</translation>
    </message>
    <message>
        <source>工160x88x6.0</source>
        <translation>I160x88x6.0</translation>
    </message>
    <message>
        <source>工180x94x6.5</source>
        <translation>I180x94x6.5</translation>
    </message>
    <message>
        <source>工200x100x7.0</source>
        <translation>I200x100x7.0</translation>
    </message>
    <message>
        <source>工200x102x9.0</source>
        <translation>I200x102x9.0</translation>
    </message>
    <message>
        <source>工220x110x7.5</source>
        <translation>I220x110x7.5</translation>
    </message>
    <message>
        <source>工220x112x9.5</source>
        <translation>I220x112x9.5</translation>
    </message>
    <message>
        <source>工240x116x8.0</source>
        <translation>I240x116x8.0</translation>
    </message>
    <message>
        <source>工240x118x10.0</source>
        <translation>I240x118x10.0</translation>
    </message>
    <message>
        <source>工250x116x8</source>
        <translation>I250x116x8</translation>
    </message>
    <message>
        <source>工250x118x10</source>
        <translation>I250x118x10</translation>
    </message>
    <message>
        <source>工270x122x8.5</source>
        <translation>I270x122x8.5</translation>
    </message>
    <message>
        <source>工270x124x10.5</source>
        <translation>I270x124x10.5</translation>
    </message>
    <message>
        <source>工280x122x8.5</source>
        <translation>I280x122x8.5</translation>
    </message>
    <message>
        <source>工280x124x10.5</source>
        <translation>I280x124x10.5</translation>
    </message>
    <message>
        <source>工300x126x9.0</source>
        <translation>I300x126x9.0</translation>
    </message>
    <message>
        <source>工300x128x11.0</source>
        <translation>I300x128x11.0</translation>
    </message>
    <message>
        <source>工300x130x13.0</source>
        <translation>I300x130x13.0</translation>
    </message>
    <message>
        <source>工320x130x9.5</source>
        <translation>I320x130x9.5</translation>
    </message>
    <message>
        <source>工320x132x11.5</source>
        <translation>I320x132x11.5</translation>
    </message>
    <message>
        <source>工320x134x13.5</source>
        <translation>I320x134x13.5</translation>
    </message>
    <message>
        <source>工360x136x10.0</source>
        <translation>I360x136x10.0</translation>
    </message>
    <message>
        <source>工360x138x12.0</source>
        <translation>I360x138x12.0</translation>
    </message>
    <message>
        <source>工360x140x14.0</source>
        <translation>I360x140x14.0</translation>
    </message>
    <message>
        <source>工400x142x10.5</source>
        <translation>I400x142x10.5</translation>
    </message>
    <message>
        <source>工400x144x12.5</source>
        <translation>I400x144x12.5</translation>
    </message>
    <message>
        <source>工400x146x14.5</source>
        <translation>I400x146x14.5</translation>
    </message>
    <message>
        <source>工450x150x11.5</source>
        <translation>I450x150x11.5</translation>
    </message>
    <message>
        <source>工450x152x13.5</source>
        <translation>I450x152x13.5</translation>
    </message>
    <message>
        <source>工450x154x15.5</source>
        <translation>I450x154x15.5</translation>
    </message>
    <message>
        <source>工500x158x12.0</source>
        <translation>I500x158x12.0</translation>
    </message>
    <message>
        <source>工500x160x14.0</source>
        <translation>I500x160x14.0</translation>
    </message>
    <message>
        <source>工500x162x16.0</source>
        <translation>I500x162x16.0</translation>
    </message>
    <message>
        <source>工550x168x12.5</source>
        <translation>I550x168x12.5</translation>
    </message>
    <message>
        <source>工550x168x14.5</source>
        <translation>I550x168x14.5</translation>
    </message>
    <message>
        <source>工550x170x16.5</source>
        <translation>I550x170x16.5</translation>
    </message>
    <message>
        <source>工560x166x12.5</source>
        <translation>I560x166x12.5</translation>
    </message>
    <message>
        <source>工560x168x14.5</source>
        <translation>I560x168x14.5</translation>
    </message>
    <message>
        <source>工560x170x16.5</source>
        <translation>I560x170x16.5</translation>
    </message>
    <message>
        <source>工630x176x13.0</source>
        <translation>I630x176x13.0</translation>
    </message>
    <message>
        <source>工630x178x15.0</source>
        <translation>I630x178x15.0</translation>
    </message>
    <message>
        <source>工630x180x17.0</source>
        <translation>I630x180x17.0</translation>
    </message>
    <message>
        <source>体积计算</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>绝热计算</source>
        <translation>Insulation lagging</translation>
    </message>
    <message>
        <source>系数超出计算范围，无法写出，请检查实验数据。</source>
        <translation>a coefficient is beyond the range of the calculation and cannot be written; please check the test data.</translation>
    </message>
    <message>
        <source>复制计算内容</source>
        <translation>Copy the calculation</translation>
    </message>
    <message>
        <source>按 %1 计算</source>
        <translation>Calculated with %1</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>°C</translation>
    </message>
    <message>
        <source> w/(m .K)</source>
        <translation> W/(m ·K)</translation>
    </message>
    <message>
        <source>KJ/kg.K</source>
        <translation>kJ/(kg·K)</translation>
    </message>
    <message>
        <source>KJ/h</source>
        <translation>kJ/h</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>OIL TK NAME:</source>
        <translation>Tank name:</translation>
    </message>
    <message>
        <source>EXPORT EXCEL IN ENGLISH</source>
        <translation>Excel sheet in English</translation>
    </message>
    <message>
        <source>W/mK</source>
        <translation>W/(m·K)</translation>
    </message>
    <message>
        <source>W/m K</source>
        <translation>W/(m ·K)</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>BACK UP</source>
        <translation>Back to main menu</translation>
    </message>
    <message>
        <source>type1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>type2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>SCIENTIFIC</source>
        <translation>Scientific</translation>
    </message>
    <message>
        <source>计算因提示中止，未得出结果</source>
        <translation>Stopped by a message: no results</translation>
    </message>
    <message>
        <source>提示：%1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>输入已改动，未重新计算</source>
        <translation>Inputs changed since this calculation</translation>
    </message>
    <message>
        <source>未计算</source>
        <translation>Not calculated</translation>
    </message>
    <message>
        <source>天数</source>
        <translation>Number of days</translation>
    </message>
    <message>
        <source>推算方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：
%1
计算书暂存为临时文件：
%2
本程序不会删除此文件，但系统清理临时文件夹时可能删除它，请尽快用电子表格程序打开并另存。</source>
        <translation>No spreadsheet application could be started to open the calculation sheet, and the sheet could not be saved into a folder where it lasts:
%1
The sheet is kept as a temporary file:
%2
This program will not delete the file, but the system may delete it when it cleans up its temporary folder: open it in a spreadsheet application and save it elsewhere soon.</translation>
    </message>
    <message>
        <source>未能启动电子表格程序打开计算书，计算书也无法保存到可长期保留的文件夹：
%1
导出未完成。</source>
        <translation>No spreadsheet application could be started to open the calculation sheet, and the sheet could not be saved into a folder where it lasts:
%1
The export is not done.</translation>
    </message>
    <message>
        <source>%1（路径中有同名文件，不是文件夹）</source>
        <translation>%1 (a file of that name stands in its path, not a folder)</translation>
    </message>
    <message>
        <source>%1（路径过长）</source>
        <translation>%1 (the path is too long)</translation>
    </message>
    <message>
        <source>%1（磁盘空间不足）</source>
        <translation>%1 (the disk is full)</translation>
    </message>
    <message>
        <source>%1（只读或没有写入权限）</source>
        <translation>%1 (read-only, or not yours to write)</translation>
    </message>
    <message>
        <source>%1（无法写入）</source>
        <translation>%1 (cannot be written)</translation>
    </message>
</context>
</TS>
